/*
 * Pushes alerts into an AlertQueue and asks for the next one at chosen times. No clock runs: an
 * alert carries its own time and Next is given the current one, so the gaps can be checked at
 * their edges. One test covers replacement and the queue-wide gap, the other a kind's own gap.
 */
#include "presentation/alert_queue.h"

#include <gtest/gtest.h>

namespace glacium {
namespace {

using Kind = AlertQueue::Kind;

TEST(AlertQueue, TheNewestOfAKindReplacesTheUnspokenOneAndTheGapHoldsTheRest) {
  AlertQueue queue;
  queue.Push({Kind::CALVING, 0, 0.0f, 0.0f, "one berg"});
  queue.Push({Kind::STAR, 3, 0.0f, 0.0f, "a star"});
  queue.Push({Kind::CALVING, 0, 0.5f, 0.0f, "two bergs"});
  std::optional<AlertQueue::Alert> first = queue.Next(0.5f);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text, "a star");
  EXPECT_EQ(queue.Next(0.5f + AlertQueue::MIN_GAP - 0.01f), std::nullopt);
  std::optional<AlertQueue::Alert> second = queue.Next(0.5f + AlertQueue::MIN_GAP);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->text, "two bergs");
  EXPECT_FALSE(queue.Waiting(Kind::CALVING));
  // "one berg" was dropped when "two bergs" came in, not put off, so nothing is left.
  EXPECT_EQ(queue.Next(100.0f), std::nullopt);
}

TEST(AlertQueue, AKindWaitsOutItsOwnGapAndAClearForgetsIt) {
  AlertQueue queue;
  queue.Push({Kind::CALVING, 0, 0.0f, 12.0f, "a berg"});
  ASSERT_TRUE(queue.Next(0.0f));
  queue.Push({Kind::CALVING, 0, 5.0f, 12.0f, "another berg"});
  // Past the queue's gap, but not the kind's own.
  EXPECT_EQ(queue.Next(10.0f), std::nullopt);
  EXPECT_TRUE(queue.Waiting(Kind::CALVING));
  std::optional<AlertQueue::Alert> later = queue.Next(12.0f);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->text, "another berg");
  queue.Push({Kind::CALVING, 0, 13.0f, 12.0f, "a third"});
  queue.Clear();
  EXPECT_FALSE(queue.Waiting(Kind::CALVING));
  // The last calving alert came out at 12, so its gap of 12 would last until 24. Clear drops that
  // memory, which lets this one out at 14.
  queue.Push({Kind::CALVING, 0, 14.0f, 12.0f, "after the level's start"});
  EXPECT_TRUE(queue.Next(14.0f));
}

}  // namespace
}  // namespace glacium
