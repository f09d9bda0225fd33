/*
 * Checks the screen rectangles that the Place helpers of MenuWidgets produce. Each case creates
 * one node under the canvas or under a panel that is itself stretched, then reads its
 * RectTransform. The y axis points up, so offsets from the top edge are negative.
 */
#include "scenes/menu_widgets.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace glacium {
namespace {

using Place = MenuWidgets::Place;

// On a screen of the reference size, so reference units are pixels.
TEST(MenuWidgets, PlacesPutWidgetsWhereTheirNamesSay) {
  engine::Engine engine;
  engine::Scene& scene = engine.activeScene();
  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>()->SetScreenSize({1920, 1080});
  // Covers the middle half of the width and the upper half of the height: x 480 to 1440 and y 540
  // to 1080, which gives the nested cases a parent of 960 by 540.
  engine::GameObject* panel =
      MenuWidgets::Node(scene, canvas, "Panel", Place::Span({0.25f, 0.5f}, {0.75f, 1.0f}));
  struct Case {
    const char* name;
    engine::GameObject* parent;
    Place place;
    engine::Rect expected;  // x, y from the bottom-left, width, height
  };
  // At places the centre: 1080 - 90 = 990, less half of 110, gives y 935. Pinned places the
  // matching corner: the right edge is at 1920 - 24 = 1896, less 600, gives x 1296. Span takes
  // fractions of the parent: half of the panel's width puts x at 480 + 480 = 960. Fill(10) takes
  // 10 off each side, so 960 by 540 becomes 940 by 520.
  const Case cases[] = {
      {"centred on the middle of the top edge",
       canvas,
       Place::At({0.5f, 1}, {0, -90}, {800, 110}),
       {560, 935, 800, 110}},
      {"top-left corner pinned",
       canvas,
       Place::Pinned({0, 1}, {30, -30}, {520, 130}),
       {30, 920, 520, 130}},
      {"bottom-right corner pinned",
       canvas,
       Place::Pinned({1, 0}, {-24, 24}, {600, 200}),
       {1296, 24, 600, 200}},
      {"stretched over the parent",
       canvas,
       Place::Span({0.25f, 0.5f}, {0.75f, 1.0f}),
       {480, 540, 960, 540}},
      {"stretched inside a stretched parent",
       panel,
       Place::Span({0.5f, 0.0f}, {1.0f, 0.5f}),
       {960, 540, 480, 270}},
      {"the whole parent less an inset", panel, Place::Fill(10), {490, 550, 940, 520}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Rect rect = MenuWidgets::Node(scene, c.parent, c.name, c.place)
                            ->GetComponent<engine::RectTransform>()
                            ->screenRect();
    EXPECT_NEAR(rect.x, c.expected.x, 0.01f);
    EXPECT_NEAR(rect.y, c.expected.y, 0.01f);
    EXPECT_NEAR(rect.width, c.expected.width, 0.01f);
    EXPECT_NEAR(rect.height, c.expected.height, 0.01f);
  }
}

}  // namespace
}  // namespace glacium
