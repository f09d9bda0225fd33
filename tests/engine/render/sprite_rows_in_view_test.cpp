// A picture far taller than the screen is copied only for the rows a view can show.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

TEST(SpriteRowsInView, OnlyAPictureFarTallerThanTheScreenIsCut) {
  const struct {
    const char* what;
    int sourceRows, shownRows;
    float top, screen;
    SpriteRenderer::RowCut expected;
  } cases[] = {
      {"on screen whole", 100, 200, 50, 720, {0, 100, 0, 200}},
      // The sea, deep enough for a portrait window, below a landscape view's horizon.
      {"deep sea in landscape", 720, 2160, 547, 1080, {0, 270, 0, 810}},
      {"the same sea in portrait", 720, 810, 640, 1280, {0, 720, 0, 810}},
      {"reaching above and below", 1000, 3000, -1000, 1000, {250, 500, 750, 1500}},
      {"out of view", 720, 2160, 1200, 1080, {0, 720, 0, 2160}},
  };
  for (const auto& c : cases) {
    SpriteRenderer::RowCut cut =
        SpriteRenderer::RowsInView(c.sourceRows, c.shownRows, c.top, c.screen);
    EXPECT_EQ(cut.from, c.expected.from) << c.what;
    EXPECT_EQ(cut.rows, c.expected.rows) << c.what;
    EXPECT_EQ(cut.shownTop, c.expected.shownTop) << c.what;
    EXPECT_EQ(cut.shownRows, c.expected.shownRows) << c.what;
  }
}

TEST(SpriteRowsInView, TheCutHoldsWhileTheViewMovesWithinAStep) {
  const SpriteRenderer::RowCut first = SpriteRenderer::RowsInView(720, 2160, 547, 1080);
  const SpriteRenderer::RowCut moved = SpriteRenderer::RowsInView(720, 2160, 560.5f, 1080);
  EXPECT_EQ(moved.from, first.from);
  EXPECT_EQ(moved.rows, first.rows);
}

}  // namespace
}  // namespace engine
