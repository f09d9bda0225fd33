// The cache of a picture's shown copies, stepped frame by frame: which copies are made at once,
// which wait, which are let go and which stand in.
#include "engine/render/shown_copies.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/window.h"
#include "tests/engine/headless_window.h"

namespace engine {
namespace {

constexpr SDL_Color WHITE{255, 255, 255, 255};
const ShownCopies::Look WHOLE{{0, 0, 8, 8}, false, WHITE};
const ShownCopies::Look MIRRORED{{0, 0, 8, 8}, true, WHITE};

class ShownCopiesTest : public testing::Test {
 protected:
  void SetUp() override {
    window = testing_support::HeadlessWindow(16, 16);
    ASSERT_NE(window, nullptr);
    renderer = window->renderer();
  }

  /// Asks for `look` at `width` in `frame`, and makes the copy when it is due; the copy or null.
  SDL_Texture* Show(const ShownCopies::Look& look, int width, long long frame) {
    ShownCopies::Copy* copy = copies.Ask(renderer, look, width, width, frame);
    if (!copy) return nullptr;
    if (copies.Due(*copy, frame)) {
      copy = copies.DropStandIns(look, width, width, frame);
      copy->native = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                       width, width);
      copies.Made(*copy, renderer, frame);
    }
    copy->lastFrame = frame;
    return copy->native;
  }

  std::unique_ptr<Window> window;
  SDL_Renderer* renderer = nullptr;
  ShownCopies copies;
};

TEST_F(ShownCopiesTest, TheFirstLookIsCopiedAtOnceLaterOnesOnceAskedForInASteadyRun) {
  EXPECT_NE(Show(WHOLE, 4, 1), nullptr);
  // A second size waits for its steady run; a gap longer than the unused frames starts it over.
  long long frame = 2;
  for (; frame < 2 + ShownCopies::STEADY_FRAMES - 1; ++frame)
    EXPECT_EQ(Show(WHOLE, 5, frame), nullptr) << frame;
  frame += ShownCopies::UNUSED_FRAMES + 1;
  EXPECT_EQ(Show(WHOLE, 5, frame), nullptr) << "the run started over";
  for (long long start = frame; frame < start + ShownCopies::STEADY_FRAMES - 1; ++frame)
    Show(WHOLE, 5, frame);
  EXPECT_NE(Show(WHOLE, 5, frame), nullptr) << frame;
  // Once made, the copy is kept and handed out again.
  SDL_Texture* made = Show(WHOLE, 5, frame + 1);
  EXPECT_EQ(Show(WHOLE, 5, frame + 2), made);
}

TEST_F(ShownCopiesTest, EverySizeAskedForInTheFirstFrameIsCopiedAtOnce) {
  // A panel behind buttons of three widths is steady from the start: none waits.
  for (int width : {4, 6, 9}) EXPECT_NE(Show(WHOLE, width, 1), nullptr) << width;
  EXPECT_EQ(Show(WHOLE, 10, 2), nullptr) << "a size first asked for later still waits";
}

TEST_F(ShownCopiesTest, CopiesUnusedForAFewFramesAreLetGo) {
  Show(WHOLE, 4, 1);
  Show(MIRRORED, 4, 1);
  EXPECT_EQ(copies.size(), 2u);
  Show(WHOLE, 4, 1 + ShownCopies::UNUSED_FRAMES);
  EXPECT_EQ(copies.size(), 2u) << "unused for no longer than allowed";
  Show(WHOLE, 4, 2 + ShownCopies::UNUSED_FRAMES);
  EXPECT_EQ(copies.size(), 1u);
  copies.Clear();
  EXPECT_TRUE(copies.empty());
  EXPECT_NE(Show(MIRRORED, 4, 10), nullptr) << "after a clear the first look is made at once";
}

TEST_F(ShownCopiesTest, WhenFullTheLeastRecentlyDrawnGoesUnlessAllAreDrawnThisFrame) {
  for (int size = 1; size <= int(ShownCopies::MAX); ++size) Show(WHOLE, size, size == 1 ? 1 : 2);
  ASSERT_EQ(copies.size(), ShownCopies::MAX);
  // All drawn in frame 2 but the first: a new size pushes that one out.
  EXPECT_NE(copies.Ask(renderer, WHOLE, 20, 20, 2), nullptr);
  EXPECT_EQ(copies.size(), ShownCopies::MAX);
  // Now every entry is asked for in frame 2: one more is drawn the slow way.
  EXPECT_EQ(copies.Ask(renderer, WHOLE, 21, 21, 2), nullptr);
}

TEST_F(ShownCopiesTest, TheLatestLiveCopyOfTheLookStandsInAtAnySize) {
  EXPECT_EQ(copies.StandIn(renderer, WHOLE, 1), nullptr);
  SDL_Texture* first = Show(WHOLE, 4, 1);
  EXPECT_EQ(copies.StandIn(renderer, MIRRORED, 1), nullptr) << "another look stands in for none";
  ShownCopies::Copy* standIn = copies.StandIn(renderer, WHOLE, 5);
  ASSERT_NE(standIn, nullptr);
  EXPECT_EQ(standIn->native, first);
  EXPECT_EQ(standIn->lastFrame, 5) << "standing in counts as drawn";
}

}  // namespace
}  // namespace engine
