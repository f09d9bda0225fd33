#include "presentation/label_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace glacium {
namespace {

const engine::Rect SCREEN{0, 0, 1280, 720};
// The level's two rate panels along the bottom and a value tab above the first.
const std::vector<engine::Rect> PANELS{
    {16, 16, 400, 130}, {440, 16, 400, 130}, {256, 146, 160, 35}};

TEST(LabelLayout, AFreePlaceIsKept) {
  const engine::Rect wanted{600, 400, 240, 46};
  EXPECT_EQ(LabelLayout::Place(wanted, PANELS, SCREEN), wanted);
}

TEST(LabelLayout, ACardNeverLandsUnderAPanelOrAnotherCard) {
  struct Case {
    const char* what;
    engine::Rect wanted;
  } cases[] = {
      {"on a rate panel", {100, 60, 240, 46}},
      {"on the value tab", {230, 150, 240, 46}},
      {"between the panels' edges", {380, 120, 120, 46}},
      {"half off the screen", {1200, 500, 240, 46}},
  };
  std::vector<engine::Rect> taken = PANELS;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::optional<engine::Rect> placed = LabelLayout::Place(c.wanted, taken, SCREEN);
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->width, c.wanted.width);
    for (const engine::Rect& other : taken) EXPECT_FALSE(LabelLayout::Overlap(*placed, other));
    EXPECT_TRUE(placed->x >= 0 && placed->x + placed->width <= SCREEN.width);
    // Moved only as far as it had to: within the steps it tries.
    EXPECT_LE(std::abs(placed->y - c.wanted.y), LabelLayout::MAX_STEPS * c.wanted.height);
    taken.push_back(*placed);  // the next card must keep clear of this one too
  }
}

TEST(LabelLayout, ACardWithNoRoomNearItsPartHides) {
  const std::vector<engine::Rect> full{{0, 0, 1280, 720}};
  EXPECT_FALSE(LabelLayout::Place({600, 400, 240, 46}, full, SCREEN).has_value());
}

TEST(LabelLayout, OverlapIsMoreThanSharingAnEdgeAndTheLineStartsOnTheCardsEdge) {
  EXPECT_TRUE(LabelLayout::Overlap({0, 0, 10, 10}, {9, 9, 10, 10}));
  EXPECT_FALSE(LabelLayout::Overlap({0, 0, 10, 10}, {10, 0, 10, 10}));
  const engine::Rect card{100, 100, 200, 50};
  EXPECT_EQ(LabelLayout::EdgePoint(card, {150, 20}), (engine::Vector2{150, 100}));
  EXPECT_EQ(LabelLayout::EdgePoint(card, {400, 300}), (engine::Vector2{300, 150}));
}

}  // namespace
}  // namespace glacium
