#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing_support::UiScene;

struct ScreenCase {
  const char* name;
  Vector2 size;
  // For 1024 x 768 the ratios are 1024/1920 = 0.533 and 768/1080 = 0.711, so 0.533 applies and the
  // layout fits both ways.
  float scale;  // the smaller of the width and the height ratio
};

class CanvasLayoutTest : public testing::TestWithParam<ScreenCase> {};

void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.width, expected.width, 0.01f);
  EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_P(CanvasLayoutTest, ScaleAndAnchorsFollowTheScreen) {
  const ScreenCase& c = GetParam();
  UiScene ui;
  ui.canvas().SetScreenSize(c.size);
  const float s = c.scale;
  const float w = c.size.x, h = c.size.y;
  EXPECT_NEAR(ui.canvas().scaleFactor(), s, 1e-4f);

  // Pinned to the bottom-right corner by its own bottom-right corner.
  auto* corner = ui.Add<RectTransform>("Corner", {}, nullptr);
  corner->SetAnchors({1, 0});
  corner->SetPivot({1, 0});
  corner->SetAnchoredPosition({-40, 40});
  corner->SetSizeDelta({300, 120});
  // The pivot lands at (w - 40s, 40s), and the left edge lies 300s further left. At 1920 x 1080
  // that is x 1580, y 40.
  ExpectRect(corner->screenRect(), {w - 340 * s, 40 * s, 300 * s, 120 * s});

  // Stretched over the screen with a 50-unit margin; a centred child inside it.
  auto* panel = ui.Add<RectTransform>("Panel", {}, nullptr);
  panel->SetAnchorMin({0, 0});
  panel->SetAnchorMax({1, 1});
  panel->SetPivot({0.5f, 0.5f});
  panel->SetSizeDelta({-100, -100});
  // With the anchors apart, the size delta is added to the span between them, so -100 takes 50
  // units off each side around the centred pivot.
  ExpectRect(panel->screenRect(), {50 * s, 50 * s, w - 100 * s, h - 100 * s});
  auto* child = ui.Add<RectTransform>("Child", {}, &panel->gameObject());
  child->SetAnchors({0.5f, 1.0f});
  child->SetPivot({0.5f, 1.0f});
  child->SetAnchoredPosition({0, -20});
  child->SetSizeDelta({400, 100});
  // The panel's top is at h - 50s; 20 units down and 100 of height put the child's bottom at h -
  // 170s, which is 910 on a 1080 screen.
  ExpectRect(child->screenRect(), {w / 2 - 200 * s, h - 170 * s, 400 * s, 100 * s});
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasLayoutTest,
                         testing::Values(ScreenCase{"Reference", {1920, 1080}, 1.0f},
                                         ScreenCase{"Wide16x9", {1280, 720}, 2.0f / 3.0f},
                                         ScreenCase{"Tablet4x3", {1024, 768}, 1024.0f / 1920},
                                         ScreenCase{"Portrait", {720, 1280}, 720.0f / 1920},
                                         ScreenCase{"Ultrawide21x9", {2560, 1080}, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a canvas there is no scale or screen to lay out against, so the result is an empty
// rectangle.
TEST(CanvasLayout, ObjectWithoutCanvasAboveHasNoRect) {
  Engine engine;
  GameObject* loose = engine.activeScene().CreateGameObject("Loose");
  EXPECT_EQ(loose->AddComponent<RectTransform>()->screenRect(), Rect{});
}

// On a phone a 22-pixel level button and an 11-pixel slider are out of a finger's reach: a
// pressable widget grows around its pivot to 44x44 pixels, and its children with it; a picture
// beside it keeps its own size, and one already large enough is left as it is.
TEST(CanvasLayout, PressableWidgetsAreAtLeastAFingerWide) {
  UiScene ui;
  ui.canvas().SetScreenSize({360.0f, 640.0f});  // 0.1875 pixels per reference unit
  Button* small = ui.Add<Button>("Level", {400, 400, 120, 120});
  Slider* thin = ui.Add<Slider>("Volume", {400, 800, 600, 60});
  Button* large = ui.Add<Button>("Play", {0, 0, 1920, 400});
  Image* picture = ui.Add<Image>("Picture", {400, 400, 120, 120});
  RectTransform* child = ui.Add<RectTransform>("Label", {0, 0, 0, 0}, &small->gameObject());
  child->SetAnchorMax({1, 1});

  Rect button = small->rectTransform()->screenRect();
  EXPECT_FLOAT_EQ(button.width, Selectable::MIN_TARGET_PIXELS);
  EXPECT_FLOAT_EQ(button.height, Selectable::MIN_TARGET_PIXELS);
  // Grown around its pivot, its bottom-left corner: it keeps its place.
  EXPECT_FLOAT_EQ(button.x, 75.0f);
  EXPECT_FLOAT_EQ(button.y, 75.0f);
  Rect slider = thin->rectTransform()->screenRect();
  EXPECT_FLOAT_EQ(slider.width, 112.5f);
  EXPECT_FLOAT_EQ(slider.height, Selectable::MIN_TARGET_PIXELS);
  EXPECT_FLOAT_EQ(large->rectTransform()->screenRect().height, 75.0f);
  EXPECT_FLOAT_EQ(picture->rectTransform()->screenRect().width, 22.5f);
  EXPECT_FLOAT_EQ(child->screenRect().width, Selectable::MIN_TARGET_PIXELS);
}

// A widget with a portrait placement takes it while the screen is taller than wide and its own
// place otherwise; one without keeps its place in every shape.
TEST(CanvasLayout, APortraitPlacementServesOnlyTallScreens) {
  UiScene ui;
  RectTransform* panel = ui.Add<RectTransform>("Panel", {1392, 110, 528, 860});
  panel->SetPortraitPlacement({{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 800}});
  RectTransform* plain = ui.Add<RectTransform>("Plain", {0, 0, 960, 540});
  struct ShapeCase {
    Vector2 screen;
    Rect panel;
  } cases[] = {
      {{1920, 1080}, {1392, 110, 528, 860}},
      {{960, 540}, {696, 55, 264, 430}},
      {{1080, 1920}, {22.5f, 22.5f, 1035, 450}},  // 0.5625 pixels per unit: the full width
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
    ui.canvas().SetScreenSize(c.screen);
    Rect rect = panel->screenRect();
    EXPECT_NEAR(rect.x, c.panel.x, 1e-3f);
    EXPECT_NEAR(rect.y, c.panel.y, 1e-3f);
    EXPECT_NEAR(rect.width, c.panel.width, 1e-3f);
    EXPECT_NEAR(rect.height, c.panel.height, 1e-3f);
    EXPECT_NEAR(plain->screenRect().width, 960.0f * ui.canvas().scaleFactor(), 1e-3f);
  }
}

}  // namespace
}  // namespace engine
