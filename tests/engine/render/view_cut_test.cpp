// A picture far larger than the screen is copied only for the part a view can show, and the part
// holds while the view moves a little.
#include <gtest/gtest.h>

#include "engine/render/view_cut.h"

namespace engine {
namespace {

void ExpectSpan(const ViewCut::Span& cut, const ViewCut::Span& expected, const char* what) {
  EXPECT_EQ(cut.from, expected.from) << what;
  EXPECT_EQ(cut.count, expected.count) << what;
  EXPECT_EQ(cut.shownFrom, expected.shownFrom) << what;
  EXPECT_EQ(cut.shownCount, expected.shownCount) << what;
}

TEST(ViewCut, OnlyAPictureFarLargerThanTheScreenIsCut) {
  const struct {
    const char* what;
    int sourceCount, shownCount;
    float start, screen, margin;
    ViewCut::Span expected;
  } cases[] = {
      {"on screen whole", 100, 200, 50, 720, 90, {0, 100, 0, 200}},
      // The sea, deep enough for a portrait window, below a landscape view's horizon: the rows
      // in view and 135 more.
      {"deep sea in landscape", 720, 2160, 547, 1080, 135, {0, 223, 0, 669}},
      {"the same sea in portrait", 720, 810, 640, 1280, 160, {0, 720, 0, 810}},
      {"reaching past both ends", 1000, 3000, -1000, 1000, 125, {291, 418, 873, 1254}},
      {"a cut keeping most of it", 1000, 1100, -50, 1000, 0, {0, 1000, 0, 1100}},
      {"out of view", 720, 2160, 1200, 1080, 135, {0, 720, 0, 2160}},
      {"nothing to show", 0, 0, 0, 1080, 135, {0, 0, 0, 0}},
  };
  for (const auto& c : cases)
    ExpectSpan(ViewCut::InView(c.sourceCount, c.shownCount, c.start, c.screen, c.margin),
               c.expected, c.what);
}

// A scenery three screens wide, shown at three pixels a source pixel, margin a quarter screen.
constexpr int SOURCE = 1440, SHOWN = 4320;
constexpr float SCREEN = 1920, MARGIN = 480;

TEST(ViewCut, TheCutHoldsWhileTheViewPansOrZoomsALittle) {
  ViewCut cut;
  const ViewCut::Span first = cut.Follow(SOURCE, SHOWN, -1000, SCREEN, MARGIN);
  ASSERT_LT(first.count, SOURCE);
  const ViewCut::Span panned = cut.Follow(SOURCE, SHOWN, -700, SCREEN, MARGIN);
  EXPECT_EQ(panned.from, first.from);
  EXPECT_EQ(panned.count, first.count);
  // Zoomed in a little about the same place: the same source part, shown larger.
  const ViewCut::Span zoomed = cut.Follow(SOURCE, 4400, -1010, SCREEN, MARGIN);
  EXPECT_EQ(zoomed.from, first.from);
  EXPECT_EQ(zoomed.count, first.count);
  EXPECT_GT(zoomed.shownCount, first.shownCount);
}

TEST(ViewCut, ACutNearingTheViewIsRenewedWhileTheOldOneStillCoversIt) {
  ViewCut cut;
  const ViewCut::Span first = cut.Follow(SOURCE, SHOWN, -1000, SCREEN, MARGIN);
  // Panned right until the view is within a quarter margin of the cut's right end.
  const float start = -(float(first.shownFrom + first.shownCount) - SCREEN - MARGIN / 4.0f + 30);
  const ViewCut::Span renewed = cut.Follow(SOURCE, SHOWN, start, SCREEN, MARGIN);
  EXPECT_GT(renewed.from, first.from);
  // The old copy still reaches past the view, the new one a full margin past it.
  EXPECT_GE(float(first.shownFrom + first.shownCount), SCREEN - start);
  EXPECT_GE(float(renewed.shownFrom + renewed.shownCount), SCREEN - start + MARGIN - 3);
  EXPECT_LE(float(renewed.shownFrom), -start - MARGIN + 3);
}

TEST(ViewCut, AWholePictureGivesWayToACutOnceOneIsWorthMaking) {
  ViewCut cut;
  // All of it in view, then the camera zooms in on its left end.
  ExpectSpan(cut.Follow(SOURCE, 1800, 60, SCREEN, MARGIN), {0, SOURCE, 0, 1800}, "in view");
  const ViewCut::Span zoomed = cut.Follow(SOURCE, SHOWN, 0, SCREEN, MARGIN);
  EXPECT_EQ(zoomed.from, 0);
  EXPECT_LT(zoomed.count, SOURCE);
  EXPECT_GE(zoomed.shownCount, int(SCREEN + MARGIN));
  // Another picture of another length starts afresh.
  ExpectSpan(cut.Follow(100, 200, 0, SCREEN, MARGIN), {0, 100, 0, 200}, "another picture");
}

}  // namespace
}  // namespace engine
