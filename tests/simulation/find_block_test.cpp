/*
 * Checks that a block's id keeps naming the same block while inserts and removals shift its list
 * position. Results are compared by address with the current list element, so a stale position
 * would show up as the wrong pointer.
 */
#include <gtest/gtest.h>

#include "simulation/glacium_system.h"
#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

class FindBlockTest : public ::testing::Test {
 protected:
  GlaciumSystem system;
};

TEST_F(FindBlockTest, ABlockIsFoundByItsIdUntilItIsRemoved) {
  system.CreateBlock(0, 0.25f);
  const int first = system.iceBlocks[0].id;
  for (int i = 0; i < 5; ++i) system.CreateBlock(0, 0.25f);
  ASSERT_NE(system.FindBlock(first), nullptr);
  EXPECT_EQ(system.FindBlock(first), &system.iceBlocks.back()) << "the list shifted under it";
  const int middle = system.iceBlocks[2].id;
  EXPECT_EQ(system.FindBlock(middle), &system.iceBlocks[2]);

  system.DestroyBlock(2);
  EXPECT_EQ(system.FindBlock(middle), nullptr);
  EXPECT_EQ(system.FindBlock(first), &system.iceBlocks.back());
  EXPECT_EQ(system.FindBlock(-1), nullptr);
  // With no block created since, blockCount is not yet the id of any block.
  EXPECT_EQ(system.FindBlock(system.blockCount), nullptr) << "not made yet";
}

TEST_F(FindBlockTest, IdsAreNeverReusedAndCopiesHaveNone) {
  system.CreateBlock(0, 0.25f);
  const int old = system.iceBlocks[0].id;
  GlaciumSnapshot snapshot = system.CreateSnapshot();
  EXPECT_EQ(snapshot.iceBlockArray[0].id, -1);

  // The reset empties the list but leaves blockCount running, which is why the block created below
  // gets an id above the old one.
  system.ResetGlaciumSystem();
  system.LoadSnapshot(snapshot);
  EXPECT_EQ(system.FindBlock(old), nullptr) << "a reloaded sheet holds copies";
  system.CreateBlock(0, 0.25f);
  EXPECT_GT(system.iceBlocks[0].id, old);
}

TEST_F(FindBlockTest, ABlockInsertedAwayFromTheDivideIsFoundToo) {
  for (int i = 0; i < 4; ++i) system.CreateBlock(0, 0.25f);
  // The newest block lands at position 3, so by order of creation the list reads 4th, 3rd, 2nd,
  // 5th, 1st. A lookup that relied on ids falling steadily along the list could miss it or its
  // neighbours.
  system.CreateBlock(3, 0.25f);
  const int inserted = system.iceBlocks[3].id;
  EXPECT_EQ(system.FindBlock(inserted), &system.iceBlocks[3]);
  for (int i = 0; i < 5; ++i) {
    if (i == 3) continue;
    EXPECT_EQ(system.FindBlock(system.iceBlocks[std::size_t(i)].id),
              &system.iceBlocks[std::size_t(i)]);
  }
}

}  // namespace
}  // namespace glacium
