#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_subsystem.h"
#include "tests/engine/headless_window.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/own_temp_path.h"

namespace engine {
namespace {

// Stands in for the world renderer: a sky-blue background under the widgets.
class Background : public Subsystem {
 public:
  explicit Background(Window& window) : window_(window) {}
  void Render() override {
    SDL_SetRenderDrawColor(window_.renderer(), 200, 225, 245, 255);
    SDL_RenderClear(window_.renderer());
  }

 private:
  Window& window_;
};

class UiLookTest : public testing::Test {
 protected:
  void SetUp() override {
    window = testing_support::HeadlessWindow(1280, 720);
    ASSERT_TRUE(window);
    ui = std::make_unique<testing_support::UiScene>();
    ui->engine().AddSubsystem(std::make_unique<Background>(*window));
    auto subsystem = std::make_unique<UiSubsystem>(*window);
    painter = &subsystem->painter();
    events = &subsystem->eventSystem();
    ui->engine().AddSubsystem(std::move(subsystem));
  }
  void TearDown() override {
    ui.reset();
    window.reset();
  }
  // The pixel at screen coordinates (origin bottom-left).
  SDL_Color PixelAt(int x, int y) {
    Uint32 pixel = 0;
    SDL_Rect one{x, window->height() - 1 - y, 1, 1};
    SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    return {Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel), Uint8(pixel >> 24)};
  }
  Text* Label(const std::string& name, const std::string& text, Rect rect, int size,
              GameObject* parent = nullptr) {
    Text* label = ui->Add<Text>(name, rect, parent);
    label->SetText(text);
    label->SetFontSize(size);
    return label;
  }
  // A settings panel: title, a button, a slider and a toggle, as the game's menus use them.
  void BuildPanel() {
    Image* panel = ui->Add<Image>("Panel", {360, 140, 1200, 800});
    panel->SetColor({1, 1, 1, 0.92f});
    Label("Title", "Settings", {0, 640, 1200, 140}, 80, &panel->gameObject())->SetBold(true);
    button = ui->Add<Button>("Play", {400, 430, 520, 160}, &panel->gameObject());
    Text* play = Label("Label", "Play", {0, 0, 520, 160}, 72, &button->gameObject());
    play->SetBold(true);
    play->SetColor(Color::White());
    Label("VolumeLabel", "Volume", {80, 300, 300, 100}, 56, &panel->gameObject())
        ->SetAlignment(TextAlignment::MIDDLE_LEFT);
    Slider* slider = ui->Add<Slider>("Volume", {400, 300, 700, 100}, &panel->gameObject());
    slider->SetValueWithoutNotify(0.6f);
    Toggle* toggle = ui->Add<Toggle>("Music", {400, 120, 600, 110}, &panel->gameObject());
    toggle->SetIsOnWithoutNotify(true);
    Label("MusicLabel", "Music", {140, 0, 460, 110}, 56, &toggle->gameObject())
        ->SetAlignment(TextAlignment::MIDDLE_LEFT);
  }

  std::unique_ptr<Window> window;
  std::unique_ptr<testing_support::UiScene> ui;
  UiPainter* painter = nullptr;
  EventSystem* events = nullptr;
  Button* button = nullptr;
};

TEST_F(UiLookTest, PanelDrawsAndSteadyFramesRenderNoText) {
  BuildPanel();
  ui->engine().RunFrame(1.0 / 60);
  long long first = painter->textRenders();
  EXPECT_EQ(first, 4);
  ui->engine().RunFrame(1.0 / 60);
  ui->engine().RunFrame(1.0 / 60);
  EXPECT_EQ(painter->textRenders(), first);

  auto shot = glacium::testing_support::OwnTempPath("glacium_ui_look.png");
  EXPECT_TRUE(window->SaveScreenshot(shot.string()));
  // The button's face (left of its centred label) has the button colour.
  Vector2 face{button->rectTransform()->screenRect().x + 20,
               button->rectTransform()->screenRect().center().y};
  SDL_Color c = PixelAt(int(face.x), int(face.y));
  EXPECT_LT(c.r, 80);
  EXPECT_GT(c.b, 180);
}

// Two bands round the focused widget, dark outside and bright inside, so the ring reads on a
// white panel as on the sky; nothing of it before a key asks for it.
TEST_F(UiLookTest, TheFocusRingFramesTheFocusedWidgetOnlyOnceKeysAskForIt) {
  BuildPanel();
  ui->engine().RunFrame(1.0 / 60);
  Rect face = button->rectTransform()->screenRect();
  // At 1280x720 a reference unit is 2/3 of a pixel: a gap of 4 pixels, then bands of 6.
  int middle = int(face.center().y);
  int inner = int(face.x) - 7;
  int outer = int(face.x) - 13;
  SDL_Color before = PixelAt(outer, middle);
  EXPECT_GT(before.r, 200) << "the white panel";
  ASSERT_TRUE(events->Focus(*button));
  ui->engine().RunFrame(1.0 / 60);
  SDL_Color dark = PixelAt(outer, middle);
  SDL_Color bright = PixelAt(inner, middle);
  EXPECT_LT(dark.r + dark.g + dark.b, 150);
  EXPECT_GT(bright.r, 230);
  EXPECT_GT(bright.g, 170);
  EXPECT_LT(bright.b, 80);
}

TEST_F(UiLookTest, GroupAlphaFadesTheSubtree) {
  BuildPanel();
  GameObject* panel = ui->engine().activeScene().Find("Panel");
  panel->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
  ui->engine().RunFrame(1.0 / 60);
  SDL_Color c = PixelAt(int(button->rectTransform()->screenRect().x + 20),
                        int(button->rectTransform()->screenRect().center().y));
  EXPECT_EQ(c.r, 200);  // only the background
  EXPECT_EQ(c.b, 245);
}

// A long text in a short box never spills over the box's top and bottom: at the default minimum
// (60 % of its size) it cannot fit, so the lines beyond the box are left out; with a smaller
// minimum the font shrinks until all of it sits inside, and steady frames render nothing anew.
TEST_F(UiLookTest, BestFitShrinksLongTextIntoItsRectangle) {
  const std::string text =
      "When the rock gets deeper inland, a grounding line that moves back meets thicker ice, "
      "so more ice flows out and the line keeps on moving back.";
  Text* label = Label("Long", text, {200, 300, 600, 120}, 90);
  label->SetColor(Color::Black());
  // Dark pixels in the bands of 30 rows just below and just above the label's rectangle.
  auto inkOutside = [this, label] {
    Rect box = label->rectTransform()->screenRect();
    int ink = 0;
    for (int row = 1; row <= 30; ++row)
      for (float y : {box.y - float(row), box.y + box.height + float(row)})
        for (int x = int(box.x); x < int(box.x + box.width); x += 2)
          ink += PixelAt(x, int(y)).r < 150;
    return ink;
  };
  ui->engine().RunFrame(1.0 / 60);
  EXPECT_EQ(inkOutside(), 0);
  EXPECT_EQ(label->Measure().pixelSize, 36);  // 60 % of 90 units at 2/3 of a pixel each
  EXPECT_TRUE(label->Measure().cut);

  label->SetBestFitMinSize(12);
  ui->engine().RunFrame(1.0 / 60);
  EXPECT_EQ(inkOutside(), 0);
  EXPECT_FALSE(label->Measure().cut);
  long long renders = painter->textRenders();
  ui->engine().RunFrame(1.0 / 60);
  EXPECT_EQ(painter->textRenders(), renders);
}

TEST_F(UiLookTest, MissingFontLogsOnceAndDrawsNoText) {
  std::string root = AssetFolder::root();
  AssetFolder::SetRoot(glacium::testing_support::OwnTempPath("no_assets_here").string());
  std::vector<std::string> errors;
  Log::SetListener([&](Log::Level level, const std::string& line) {
    if (level == Log::Level::ERROR) errors.push_back(line);
  });
  Label("Lonely", "Hello", {0, 0, 600, 200}, 60);
  ui->engine().RunFrame(1.0 / 60);
  ui->engine().RunFrame(1.0 / 60);
  Log::SetListener({});
  AssetFolder::SetRoot(root);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("DejaVuSans.ttf"), std::string::npos);
}

}  // namespace
}  // namespace engine
