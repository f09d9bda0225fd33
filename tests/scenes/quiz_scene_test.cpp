/*
 * Checks the layout of the quiz scene and its way out by Escape. The fixture builds the real scene
 * and gives its canvases a fixed screen size; RectOf then reads where a named object lies, and
 * Overlap compares two such rectangles. Objects are found by name, so the names here must match
 * those the scene gives them.
 */
#include "scenes/quiz_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace glacium {
namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 10 and one starting at x 10 are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The quiz laid out on a 1280x720 screen: big answer buttons side by side with nothing else,
// everything on the screen, and texts that shrink rather than spill.
class QuizSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene(QuizScene::NAME, QuizScene::Build);
    ASSERT_TRUE(engine_.LoadSceneNow(QuizScene::NAME));
    // Both canvases need the size before any rectangle is read, since the positions are worked out
    // from it.
    for (const char* name : {"Canvas", "Overlay Canvas"})
      engine_.activeScene().Find(name)->GetComponent<engine::Canvas>()->SetScreenSize(
          {1280.0f, 720.0f});
  }
  engine::Rect RectOf(const std::string& name) {
    engine::GameObject* object = engine_.activeScene().Find(name);
    EXPECT_NE(object, nullptr) << name;
    // A missing object is recorded as a failure and an empty rectangle is returned, so the
    // remaining checks still run.
    return object ? object->GetComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
  }

  engine::Engine engine_;
};

TEST_F(QuizSceneTest, AnswerButtonsAreLargeAndOverlapNothingElse) {
  const std::vector<std::string> others = {"Quit", "Progress", "Question Panel", "Next"};
  const engine::Rect screen{0, 0, 1280, 720};
  for (const char* name : {"Answer 1", "Answer 2", "Answer 3"}) {
    SCOPED_TRACE(name);
    engine::Rect answer = RectOf(name);
    EXPECT_GE(answer.height, 96.0f);
    // Two opposite corners are enough: if the bottom-left and the top-right are on the screen, the
    // whole upright rectangle is.
    EXPECT_TRUE(screen.Contains({answer.x, answer.y}));
    EXPECT_TRUE(screen.Contains({answer.x + answer.width, answer.y + answer.height}));
    for (const std::string& other : others) EXPECT_FALSE(Overlap(answer, RectOf(other))) << other;
    for (const char* second : {"Answer 1", "Answer 2", "Answer 3"}) {
      // Compared as std::string because both names are char pointers, and a plain != would compare
      // addresses. An answer must be skipped against itself, as it would overlap.
      if (std::string(second) != name) {
        EXPECT_FALSE(Overlap(answer, RectOf(second))) << second;
      }
    }
    // A minimum size above 0 is taken as the sign that the text may shrink to fit its box.
    EXPECT_GT(engine_.activeScene()
                  .Find(std::string(name) + " Label")
                  ->GetComponent<engine::Text>()
                  ->bestFitMinSize(),
              0);
  }
  EXPECT_GT(
      engine_.activeScene().Find("Question Text")->GetComponent<engine::Text>()->bestFitMinSize(),
      0);
}

TEST_F(QuizSceneTest, EscapeGoesBackToTheMapAsItsMapButtonDoes) {
  // An empty scene is enough, as only the name of the scene that follows is checked.
  engine_.RegisterScene("Map", [](engine::Scene&) {});
  // One frame runs before the key so that the quiz has started and can react to it.
  engine_.RunFrame(0.02);
  engine::Input::BeginFrame();
  engine::Input::KeyDown("Escape");
  engine_.RunFrame(0.02);
  // The key is cleared at once, before the check, so that it is not still down for a later test.
  engine::Input::Reset();
  EXPECT_EQ(engine_.activeScene().name(), "Map");
}

}  // namespace
}  // namespace glacium
