// The result card's account of what the ice did, held against figures worked out by hand.
#include "play/ice_recap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "locale/locale.h"

namespace glacium {
namespace {

using Figures = IceRecap::Figures;

// Sea level: (above floatation at the start - at the end) x 0.9 / 1000 world units, and one
// world unit is 1 km = 1,000,000 mm, so each unit of ice lost above floatation is 900 mm.
struct RecapCase {
  const char* name;
  // In order: the grounding line's x, empty when the ice does not reach the sea; the shelf length;
  // the ice above floatation.
  Figures start;
  Figures end;
  std::vector<std::string> lines;
};

TEST(IceRecapTest, TheFiguresAtTheStartAndEndReadAsTheHandWorkedSheetSays) {
  // The first case worked through: 23.5 - 20 = 3.5 km of shelf, 14 - 11.3 = 2.7 km of grounding
  // line, and (100 - 102) x 900 = -1800 mm, a fall of 1.8 m. In the third, 0.001 x 900 = 0.9 mm is
  // under a millimetre and reads as no change. In the fourth, 1.2 x 900 = 1080 mm passes 1000 and
  // is told as 1.1 m.
  const RecapCase cases[] = {
      {"a shelf that grows, a line that advances, a sea that falls in metres",
       {11.3f, 20.0f, 100.0f},
       {14.0f, 23.5f, 102.0f},
       {"The ice shelf grew by 3.5 km.", "The grounding line moved 2.7 km out towards the sea.",
        "The sea fell by 1.8 m."}},
      {"a shelf that shrinks, a line that retreats, a sea that rises in millimetres",
       {11.3f, 20.0f, 100.0f},
       {10.9f, 12.3f, 99.0f},
       {"The ice shelf shrank by 7.7 km.", "The grounding line moved 0.4 km back towards the land.",
        "The sea rose by 900 mm."}},
      {"changes under a tenth of a km and under a mm read as steady",
       {11.3f, 20.0f, 100.0f},
       {11.35f, 20.05f, 100.001f},
       {"The ice shelf stayed about as long as it was.", "The grounding line stayed where it was.",
        "The sea level stayed the same."}},
      {"a sea that rises from 1000 mm on is told in metres",
       {11.3f, 20.0f, 100.0f},
       {11.3f, 20.0f, 98.8f},
       {"The ice shelf stayed about as long as it was.", "The grounding line stayed where it was.",
        "The sea rose by 1.1 m."}},
      {"a shelf that breaks up entirely and ice that leaves the sea",
       {8.0f, 5.0f, 30.0f},
       {std::nullopt, 0.0f, 30.0f},
       {"The ice shelf shrank by 5.0 km.", "The ice no longer reaches the sea.",
        "The sea level stayed the same."}},
      {"ice on land at both ends says only what the sea did",
       {std::nullopt, 0.0f, 0.0f},
       {std::nullopt, 0.0f, 0.5f},
       {"The sea fell by 450 mm."}},
      {"a sheet that grows from nothing to the sea",
       {std::nullopt, 0.0f, 0.0f},
       {6.0f, 2.0f, 0.0f},
       {"The ice shelf grew by 2.0 km.", "The ice now reaches the sea.",
        "The sea level stayed the same."}},
  };
  for (const RecapCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole lists are compared, so the order of the sentences and their number count too, as when
    // ice on land gives just one.
    EXPECT_EQ(IceRecap::Lines(c.start, c.end), c.lines);
  }
}

TEST(IceRecapTest, GermanWritesItsDecimalComma) {
  ASSERT_TRUE(Locale::Use("de"));
  EXPECT_EQ(
      IceRecap::Lines({11.3f, 20.0f, 100.0f}, {14.0f, 23.5f, 102.0f}),
      (std::vector<std::string>{"Das Schelfeis ist um 3,5 km gewachsen.",
                                "Die Aufsetzlinie ist 2,7 km weiter aufs Meer hinaus gewandert.",
                                "Der Meeresspiegel ist um 1,8 m gesunken."}));
  // The language stays chosen after Use returns, and the test above compares English text without
  // choosing one, so it has to be put back.
  Locale::Reset();
}

// The centre is derived from the walls so that the three agree; fields not set here keep their
// defaults.
IceBlock Block(float west, float east, float thickness, bool grounded, bool berg = false) {
  IceBlock block;
  block.westWall = west;
  block.eastWall = east;
  block.center = (west + east) * 0.5f;
  block.thickness = thickness;
  block.grounded = grounded;
  block.isBerg = berg;
  return block;
}

// The shelf is the floating ice joined to the grounding line: a berg or open water ends it,
// and what drifts beyond does not count.
TEST(IceRecapTest, TheShelfRunsFromTheGroundingLineToTheFirstBergOrGap) {
  GlaciumSystem system;
  // Blocks run from west to east, each starting where the last one ends. The grounded ice ends at
  // 4, the floating blocks 4 to 6 and 6 to 9 give a shelf of 5, and the berg at 9 stops the count
  // before the block from 10 to 14.
  system.iceBlocks = {Block(0, 2, 3, true),
                      Block(2, 4, 2, true),
                      Block(4, 6, 0.8f, false),
                      Block(6, 9, 0.5f, false),
                      Block(9, 10, 0.3f, false, true),
                      Block(10, 14, 0.2f, false)};
  Figures figures = IceRecap::Measure(system);
  // Must be fatal, because the optional is dereferenced next.
  ASSERT_TRUE(figures.groundingLineX);
  EXPECT_EQ(*figures.groundingLineX, 4.0f);
  EXPECT_EQ(figures.shelfLength, 5.0f);

  system.iceBlocks = {Block(0, 2, 3, true), Block(2, 4, 2, true)};
  figures = IceRecap::Measure(system);
  EXPECT_FALSE(figures.groundingLineX);
  EXPECT_EQ(figures.shelfLength, 0.0f) << "ice that ends on land has no shelf";
}

}  // namespace
}  // namespace glacium
