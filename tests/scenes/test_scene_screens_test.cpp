// The level screen at every window shape, and its pause menu over the controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "scenes/test_scene.h"

namespace glacium {
namespace {

// A window size in pixels, with a name that SCOPED_TRACE prints when a check fails at that size.
struct Shape {
  const char* name;
  float width, height;
};

// Allows half a pixel on each side for rounding in the layout: in a 1280 wide window a right edge
// at 1280.5 still counts as inside.
bool Inside(engine::Rect r, const Shape& s) {
  return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= s.width + 0.5f &&
         r.y + r.height <= s.height + 0.5f;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 100 and one starting at x 100 are apart.
bool Overlap(engine::Rect a, engine::Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The level's panels, shown or hidden, by name.
engine::GameObject* Named(engine::Engine& engine, const char* name) {
  for (const auto& object : engine.activeScene().objects())
    if (object->name() == name) return object.get();
  return nullptr;
}

// The edge test stores its rectangles in this order and uses the same index to name a panel in a
// failure message. Hidden panels are measured too, so each has to fit beside the others even when
// they are not shown together.
const char* const PANELS[] = {"Snowfall Control",
                              "Ocean temperature Control",
                              "Surface melt Control",
                              "Score Panel",
                              "Timer Panel",
                              "Pause Button",
                              "Skip Tutorial",
                              "Instruments Button",
                              "Goal Panel"};

// "portrait" and "phone" are taller than wide, so these two also get the check that the middle
// stays clear.
const Shape SHAPES[] = {{"4:3", 800, 600},   {"16:9", 1280, 720},  {"portrait", 720, 1280},
                        {"phone", 360, 640}, {"wide", 2560, 1080}, {"tablet", 1024, 768}};

/// Loads the level scene with every canvas laid out for `shape`.
void Load(engine::Engine& engine, const Shape& shape) {
  // Canvases exist only once the scene is loaded, so their size is set after that. The function
  // returns void because ASSERT_TRUE needs that.
  engine.RegisterScene(TestScene::NAME, TestScene::Build);
  ASSERT_TRUE(engine.LoadSceneNow(TestScene::NAME));
  for (engine::Canvas* canvas : engine::Canvas::ActiveCanvases())
    canvas->SetScreenSize({shape.width, shape.height});
}

// Sees hidden objects as well. A missing name records a failure and yields an empty rectangle, so
// the calling test goes on. If several objects share the name, the last one is measured.
engine::Rect RectOf(engine::Engine& engine, const std::string& name) {
  engine::GameObject* object = nullptr;
  for (const auto& candidate : engine.activeScene().objects())
    if (candidate->name() == name) object = candidate.get();
  EXPECT_NE(object, nullptr) << name;
  return object ? object->GetComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
}

// The same half pixel of slack as Inside, but against another rectangle, whose origin need not be
// 0,0.
bool Within(engine::Rect inner, engine::Rect outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
         inner.x + inner.width <= outer.x + outer.width + 0.5f &&
         inner.y + inner.height <= outer.y + outer.height + 0.5f;
}

TEST(TestSceneScreens, EdgePanelsStayInsideTheWindowAndApartAtEveryShape) {
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    // A new engine for each shape, so no scene or layout carries over from the previous window.
    engine::Engine engine;
    Load(engine, shape);
    std::vector<engine::Rect> rects;
    for (const char* name : PANELS) {
      engine::GameObject* object = Named(engine, name);
      ASSERT_NE(object, nullptr) << name;
      engine::Rect rect = object->GetComponent<engine::RectTransform>()->screenRect();
      EXPECT_TRUE(Inside(rect, shape))
          << name << " at " << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
      rects.push_back(rect);
      // A tall window has the panels at its top and bottom: the middle, where the camera
      // frames the ice, stays clear.
      if (shape.height > shape.width) {
        // For the 720 by 1280 window this band runs from y 448 to y 960, the full width across.
        engine::Rect middle{0, shape.height * 0.35f, shape.width, shape.height * 0.4f};
        EXPECT_FALSE(Overlap(rect, middle)) << name << " covers the ice";
      }
    }
    // Each pair is compared once; nine panels make 36 pairs.
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(Overlap(rects[i], rects[j])) << PANELS[i] << " meets " << PANELS[j];
  }
}

// The slider's rectangle, grown to a finger's size on a small window, is where its handle is
// drawn and slides: it stays inside the panel and clear of the rate's word above it.
TEST(TestSceneScreens, RateSlidersStayInsideTheirPanelsAndClearOfTheirWords) {
  for (const Shape& shape : SHAPES) {
    SCOPED_TRACE(shape.name);
    engine::Engine engine;
    Load(engine, shape);
    // Object names are built from the rate: "Snowfall" leads to "Snowfall Control" and "Snowfall
    // Slider". The spelling has to match the scene's exactly, or RectOf reports the name as
    // missing.
    for (const std::string rate : {"Snowfall", "Ocean temperature", "Surface melt"}) {
      engine::Rect panel = RectOf(engine, rate + " Control");
      engine::Rect slider = RectOf(engine, rate + " Slider");
      EXPECT_TRUE(Within(slider, panel)) << rate << " slider at " << slider.x << "," << slider.y
                                         << " " << slider.width << "x" << slider.height;
      EXPECT_GE(slider.height, 44.0f) << rate;
      // RectOf gives only a rectangle, so the control is looked up again for its children. The
      // name "Word" does not say which rate it belongs to, so it is sought under this control and
      // not across the scene.
      engine::GameObject* control = nullptr;
      for (const auto& object : engine.activeScene().objects())
        if (object->name() == rate + " Control") control = object.get();
      ASSERT_NE(control, nullptr);
      for (engine::Transform* child : control->transform().children()) {
        if (child->gameObject().name() != "Word") continue;
        engine::Rect word = child->gameObject().GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_FALSE(Overlap(slider, word)) << rate << " slider meets its word";
      }
    }
  }
}

TEST(TestSceneScreens, ThePauseMenuDrawsAboveEveryOtherCanvas) {
  engine::Engine engine;
  engine.RegisterScene(TestScene::NAME, TestScene::Build);
  ASSERT_TRUE(engine.LoadSceneNow(TestScene::NAME));
  engine::GameObject* menu = nullptr;  // closed, so the scene's search skips it
  for (const auto& object : engine.activeScene().objects())
    if (object->name() == "Pause Menu") menu = object.get();
  ASSERT_NE(menu, nullptr);
  menu->SetActive(true);
  // Asked for after the menu is activated, because a list taken earlier could lack the menu's
  // canvas. The list is in drawing order, so the last entry is the topmost.
  std::vector<engine::Canvas*> canvases = engine::Canvas::ActiveCanvases();
  ASSERT_FALSE(canvases.empty());
  engine::Transform* top = &canvases.back()->transform();
  bool under = false;
  // Climbs from the menu through its parents, so the check passes whether the topmost canvas sits
  // on the menu itself or on an object above it.
  for (engine::Transform* at = &menu->transform(); at; at = at->parent()) under |= at == top;
  EXPECT_TRUE(under) << "the last canvas drawn is " << top->gameObject().name();
}

}  // namespace
}  // namespace glacium
