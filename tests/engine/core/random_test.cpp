/*
 * Checks that Random keeps a game stream and a decoration stream which InitState seeds together:
 * draws from one must not move the other, and one seed must repeat the same numbers.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<int> GameDraws(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::Range(0, 1 << 30));
  return values;
}

std::vector<int> DecorationDraws(int count) {
  std::vector<int> values;
  for (int i = 0; i < count; ++i) values.push_back(Random::Decoration().Range(0, 1 << 30));
  return values;
}

TEST(RandomTest, DecorationDrawsLeaveTheGameSequenceAlone) {
  Random::InitState(99);
  const std::vector<int> alone = GameDraws(8);
  // Looks that take none, a few or many numbers between the game's draws.
  for (int between : {0, 1, 3, 1000}) {
    SCOPED_TRACE(between);
    Random::InitState(99);
    std::vector<int> mixed;
    for (int i = 0; i < 8; ++i) {
      // With 1000 draws per turn, decoration has moved on 8000 numbers by the end, and the game's
      // eight must still match.
      DecorationDraws(between);
      mixed.push_back(GameDraws(1).front());
    }
    EXPECT_EQ(mixed, alone);
  }
}

TEST(RandomTest, ASeedRestartsBothStreamsAndTheyDiffer) {
  Random::InitState(5);
  GameDraws(3);
  const std::vector<int> decoration = DecorationDraws(6);
  Random::InitState(5);
  // The first run drew three game numbers before these and this one none, so the match also covers
  // the other direction.
  EXPECT_EQ(DecorationDraws(6), decoration);
  Random::InitState(5);
  EXPECT_NE(GameDraws(6), decoration);
  Random::InitState(6);
  EXPECT_NE(DecorationDraws(6), decoration);
}

}  // namespace
}  // namespace engine
