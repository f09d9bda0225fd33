/*
 * Loads the quiz scene, checks its layout on three screen shapes and then checks that Escape leads
 * to the map. The screen size is set by hand on the canvases and the widgets' rectangles are read
 * back, so the checks work on numbers and not on pixels. The y axis points up: a widget lies under
 * another when its y plus its height is at most the other's y.
 */
#include "scenes/quiz_scene.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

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

// The comparisons are strict, so rectangles that only touch do not overlap: one spanning x 0 to
// 100 and one starting at x 100 are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The quiz laid out on a screen: big answer buttons with nothing else on them, everything on
// the screen, and texts that shrink rather than spill.
class QuizSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene(QuizScene::NAME, QuizScene::Build);
    ASSERT_TRUE(engine_.LoadSceneNow(QuizScene::NAME));
    SetScreen({1280.0f, 720.0f});
  }
  // Both canvases need the size, or widgets on one would keep the layout of the previous shape.
  // The scene must already be loaded, since the canvases are used without a null check.
  void SetScreen(engine::Vector2 size) {
    for (const char* name : {"Canvas", "Overlay Canvas"})
      engine_.activeScene().Find(name)->GetComponent<engine::Canvas>()->SetScreenSize(size);
  }
  // A missing object fails the test but yields an empty rectangle, so the remaining checks still
  // run.
  engine::Rect RectOf(const std::string& name) {
    engine::GameObject* object = engine_.activeScene().Find(name);
    EXPECT_NE(object, nullptr) << name;
    return object ? object->GetComponent<engine::RectTransform>()->screenRect() : engine::Rect{};
  }

  engine::Engine engine_;
};

// Side by side with Next on a landscape screen; in a portrait one stacked under the question,
// each the whole width, as a thumb on a phone wants them.
TEST_F(QuizSceneTest, AnswerButtonsAreLargeAndOverlapNothingElse) {
  // The least height is in pixels and follows the screen: 360x640 is half of 720x1280 and asks for
  // 60 instead of 120.
  struct Shape {
    engine::Vector2 size;
    float minHeight;
    bool stacked;
  };
  const Shape shapes[] = {
      {{1280, 720}, 96, false}, {{720, 1280}, 120, true}, {{360, 640}, 60, true}};
  const std::vector<std::string> others = {"Quit", "Progress", "Question Panel", "Next"};
  const char* const answers[] = {"Answer 1", "Answer 2", "Answer 3"};
  for (const Shape& shape : shapes) {
    SetScreen(shape.size);
    const engine::Rect screen{0, 0, shape.size.x, shape.size.y};
    // Holds the lower edge of the widget last passed, first the question panel and then each
    // answer, so the stacked order is checked from top to bottom and ends with Next.
    float above = RectOf("Question Panel").y;
    for (const char* name : answers) {
      SCOPED_TRACE(fmt::format("{0} at {1}x{2}", name, shape.size.x, shape.size.y));
      engine::Rect answer = RectOf(name);
      EXPECT_GE(answer.height, shape.minHeight);
      // The rectangles are upright, so two opposite corners inside the screen prove that the whole
      // button is.
      EXPECT_TRUE(screen.Contains({answer.x, answer.y}));
      EXPECT_TRUE(screen.Contains({answer.x + answer.width, answer.y + answer.height}));
      for (const std::string& other : others) EXPECT_FALSE(Overlap(answer, RectOf(other))) << other;
      for (const char* second : answers) {
        if (std::string(second) != name) {
          EXPECT_FALSE(Overlap(answer, RectOf(second))) << second;
        }
      }
      if (shape.stacked) {
        EXPECT_GE(answer.width, 0.9f * shape.size.x);
        EXPECT_LE(answer.y + answer.height, above) << "under the one before";
        above = answer.y;
      }
      EXPECT_GT(engine_.activeScene()
                    .Find(std::string(name) + " Label")
                    ->GetComponent<engine::Text>()
                    ->bestFitMinSize(),
                0);
    }
    if (shape.stacked) {
      EXPECT_LE(RectOf("Next").y + RectOf("Next").height, above);
    }
  }
  EXPECT_GT(
      engine_.activeScene().Find("Question Text")->GetComponent<engine::Text>()->bestFitMinSize(),
      0);
}

TEST_F(QuizSceneTest, EscapeGoesBackToTheMapAsItsMapButtonDoes) {
  // An empty scene is enough here, as only the name of the scene reached is checked.
  engine_.RegisterScene("Map", [](engine::Scene&) {});
  engine_.RunFrame(0.02);
  engine::Input::BeginFrame();
  engine::Input::KeyDown("Escape");
  engine_.RunFrame(0.02);
  engine::Input::Reset();
  EXPECT_EQ(engine_.activeScene().name(), "Map");
}

}  // namespace
}  // namespace glacium
