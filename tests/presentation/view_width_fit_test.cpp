#include "presentation/view_width_fit.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"

namespace glacium {
namespace {

// The duck drop's numbers: authored 9 high, between 30 and 34 units wide.
TEST(ViewWidthFit, EveryWindowShapeSeesTheWholeGameAndNoEndOfScenery) {
  struct Case {
    int width, height;
    float size;
  } cases[] = {
      {1920, 1080, 9.0f},       // 32 units wide: as authored
      {720, 1280, 26.6667f},    // portrait: widened to 30, every moulin and gate in sight
      {360, 640, 26.6667f},     // a phone, the same shape
      {800, 600, 11.25f},       // 4:3: widened to 30
      {2560, 1080, 7.171875f},  // very wide: narrowed to 34, where the scenery ends
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_NEAR(ViewWidthFit::Fitted(9.0f, float(c.width) / float(c.height), 30.0f, 34.0f), c.size,
                1e-3f);
  }
  EXPECT_FLOAT_EQ(ViewWidthFit::Fitted(9.0f, 2.0f, 0.0f, 0.0f), 9.0f) << "no bounds, no change";
}

TEST(ViewWidthFit, TheViewIsFittedAgainWhenTheWindowTurns) {
  engine::Engine engine;
  engine::Scene& scene = engine.activeScene();
  scene.BeginBuild();
  engine::GameObject* object = scene.CreateGameObject("Main Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetPixelSize(1920, 1080);
  camera->SetOrthographicSize(9.0f);
  auto* fit = object->AddComponent<ViewWidthFit>();
  fit->minViewWidth = 30.0f;
  fit->maxViewWidth = 34.0f;
  scene.EndBuild();
  engine.RunFrame(0.02);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.0f);
  camera->SetPixelSize(720, 1280);
  engine.RunFrame(0.02);
  EXPECT_NEAR(camera->orthographicSize(), 26.6667f, 1e-3f);
  camera->SetPixelSize(1920, 1080);
  engine.RunFrame(0.02);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.0f) << "back to the authored size, not drifted";
}

}  // namespace
}  // namespace glacium
