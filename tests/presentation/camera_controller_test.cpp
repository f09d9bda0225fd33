#include "presentation/camera_controller.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "simulation/glacium_system.h"

namespace glacium {
namespace {

using engine::Vector2;
using engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, const char* what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

/// Pans every frame, as the game manager does while the level is in play.
class Panner : public engine::Component {
 public:
  void Update() override { controller->MoveCamera(); }
  CameraController* controller = nullptr;
};

// A 1000 x 500 pixel view of orthographic size 5: 20 x 10 world units.
class CameraControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Scene& scene = engine_.activeScene();
    // Holds creation back until EndBuild, so the controller sees the camera's size and the corner
    // points set below.
    scene.BeginBuild();
    cameraObject_ = scene.CreateGameObject("Main Camera");
    camera_ = cameraObject_->AddComponent<engine::Camera>();
    camera_->SetPixelSize(1000, 500);
    camera_->SetOrthographicSize(5.0f);
    controller_ = cameraObject_->AddComponent<CameraController>();
    controller_->bottomLeftPosition = {0.0f, -20.0f, -10.0f};
    // The depth differs from the left point's on purpose, to show which of the two is used.
    controller_->bottomRightPosition = {100.0f, -20.0f, 7.0f};
    scene.EndBuild();  // creation: both framings
  }

  engine::Engine engine_;
  engine::GameObject* cameraObject_ = nullptr;
  engine::Camera* camera_ = nullptr;
  CameraController* controller_ = nullptr;
};

TEST_F(CameraControllerTest, CreationFramesTheRightPointAndMovesThereBothAtTheLeftPointsDepth) {
  // The view reaches 10 sideways and 5 up from its centre: 100 - 10 = 90 on the right, 0 + 10 = 10
  // on the left, and -20 + 5 = -15 for both.
  ExpectNear(controller_->cameraRightPosition, {90.0f, -15.0f, -10.0f});
  ExpectNear(controller_->cameraLeftPosition, {10.0f, -15.0f, -10.0f});
  ExpectNear(cameraObject_->transform().position(), controller_->cameraRightPosition);
  EXPECT_EQ(controller_->BottomLeftPos(), controller_->bottomLeftPosition);
}

TEST_F(CameraControllerTest, GetCameraPositionPutsTheWorldPointAtTheViewportPoint) {
  const Vector3 world{3.0f, 4.0f, 1.0f};
  for (Vector2 viewport : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1},
                           Vector2{0.5f, 0.5f}, Vector2{0.25f, 0.75f}}) {
    Vector3 position = controller_->GetCameraPosition(*camera_, world, viewport);
    EXPECT_EQ(position.z, -10.0f);
    // The camera has to stand at the computed position before the point is projected back, or the
    // check would measure the old framing.
    cameraObject_->transform().SetPosition(position);
    Vector3 shown = camera_->ScreenToViewportPoint(camera_->WorldToScreenPoint(world));
    EXPECT_NEAR(shown.x, viewport.x, 1e-5f);
    EXPECT_NEAR(shown.y, viewport.y, 1e-5f);
  }
}

TEST_F(CameraControllerTest, ThePanTakesOneSecondAndHappensOnce) {
  auto* panner = engine_.activeScene().CreateGameObject("Pan")->AddComponent<Panner>();
  panner->controller = controller_;
  const Vector3 right = controller_->cameraRightPosition;
  const Vector3 left = controller_->cameraLeftPosition;
  // Three frames of 0.4 s bring the pan's time to 0.4, 0.8 and 1.2; the last overshoots the one
  // second and must land exactly on the left framing.
  engine_.RunFrame(0.4);
  ExpectNear(cameraObject_->transform().position(), Vector3::Lerp(right, left, 0.4f), "40 %");
  engine_.RunFrame(0.4);
  ExpectNear(cameraObject_->transform().position(), Vector3::Lerp(right, left, 0.8f), "80 %");
  engine_.RunFrame(0.4);
  EXPECT_EQ(cameraObject_->transform().position(), left);

  // Done: the camera is free to move and later calls leave it alone.
  cameraObject_->transform().SetPosition({0.0f, 0.0f, 0.0f});
  engine_.RunFrame(0.4);
  EXPECT_EQ(cameraObject_->transform().position(), Vector3(0.0f, 0.0f, 0.0f));
  // The fourth frame added nothing: the time stops once the pan is done, or it would be 1.6.
  EXPECT_FLOAT_EQ(controller_->time, 1.2f);
}

TEST_F(CameraControllerTest, WithReducedMotionThePanIsOneJumpToTheLeftFraming) {
  engine::Application::SetReduceMotion(true);
  auto* panner = engine_.activeScene().CreateGameObject("Pan")->AddComponent<Panner>();
  panner->controller = controller_;
  // A glide would have covered only 2 % of the way after this frame.
  engine_.RunFrame(0.02);
  EXPECT_EQ(cameraObject_->transform().position(), controller_->cameraLeftPosition)
      << "no glide: the first frame of play already shows the left framing";
  cameraObject_->transform().SetPosition({0.0f, 0.0f, 0.0f});
  engine_.RunFrame(0.02);
  EXPECT_EQ(cameraObject_->transform().position(), Vector3(0.0f, 0.0f, 0.0f)) << "and only once";
}

TEST(CameraControllerWithoutCameraTest, NeitherFramesNorPansTheObject) {
  engine::Engine engine;
  engine::GameObject* object = engine.activeScene().CreateGameObject("Camera Rig");
  object->transform().SetPosition({1.0f, 2.0f, 3.0f});
  auto* controller = object->AddComponent<CameraController>();
  auto* panner = engine.activeScene().CreateGameObject("Pan")->AddComponent<Panner>();
  panner->controller = controller;
  // With a camera, 0.4 s would be a visible part of the pan, so an unmoved object shows that the
  // call did nothing.
  engine.RunFrame(0.4);
  EXPECT_EQ(object->transform().position(), Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
}  // namespace glacium

namespace glacium {
namespace {

TEST(CameraFitting, TheViewKeepsItsWidthInsideTheBoundsForEveryWindowShape) {
  struct Case {
    int width, height;
    float size;   // orthographic size after fitting, authored 5 with widths 16 to 24
    float below;  // world height shown below the framing point
  } cases[] = {
      {1000, 500, 5.0f, 0.0f},    // 20 units wide: inside the bounds
      {800, 800, 8.0f, 3.0f},     // square: widened to 16, half the extra height below
      {1000, 250, 3.0f, 0.0f},    // very wide: narrowed to 24
      {500, 1000, 16.0f, 11.0f},  // portrait: widened to 16, the ice off the bottom quarter
  };
  for (const Case& c : cases) {
    engine::Engine engine;
    engine::Scene& scene = engine.activeScene();
    scene.BeginBuild();
    engine::GameObject* object = scene.CreateGameObject("Main Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetPixelSize(c.width, c.height);
    camera->SetOrthographicSize(5.0f);
    auto* controller = object->AddComponent<CameraController>();
    controller->minViewWidth = 16.0f;
    controller->maxViewWidth = 24.0f;
    controller->bottomLeftPosition = {0.0f, -20.0f, -10.0f};
    controller->bottomRightPosition = {100.0f, -20.0f, -10.0f};
    scene.EndBuild();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), c.size) << c.width << "x" << c.height;
    // The bottom-right world point still sits at the view's right edge; a window taller than
    // the framing shows half of what it adds below that point.
    engine::Vector3 corner = camera->ViewportToWorldPoint({1.0f, 0.0f, 0.0f});
    EXPECT_NEAR(corner.x, 100.0f, 1e-3f);
    EXPECT_NEAR(corner.y, -20.0f - c.below, 1e-3f);
  }
}

TEST_F(CameraControllerTest, AResizeAfterThePanFramesTheLeftPointAgain) {
  auto* panner = cameraObject_->AddComponent<Panner>();
  panner->controller = controller_;
  // 60 frames of 0.02 s make 1.2 s, past the end of the pan.
  for (int i = 0; i < 60; ++i) engine_.RunFrame(0.02);
  camera_->SetPixelSize(500, 500);  // the window turns square: 10 x 10 units
  // Left where the pan ended, at x = 10, the narrower view would begin at x = 5 instead of 0.
  engine_.RunFrame(0.02);
  engine::Vector3 corner = camera_->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
  EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
  EXPECT_NEAR(corner.y, -20.0f, 1e-3f);
}

// The left framing shows y -20 .. -10; a fifth of the view at the top is kept clear of ice.
class CameraSheetTest : public CameraControllerTest {
 protected:
  // Leaves every test with the pan finished and the sheet still empty. The panner stays in the
  // scene, so MoveCamera goes on being called while the sheet changes.
  void SetUp() override {
    CameraControllerTest::SetUp();
    driver_ = engine_.activeScene().CreateGameObject("Sheet")->AddComponent<GlaciumSystem>();
    controller_->glaciumSystem = driver_;
    controller_->topClearance = 0.2f;
    cameraObject_->AddComponent<Panner>()->controller = controller_;
    for (int i = 0; i < 60; ++i) engine_.RunFrame(0.02);  // the pan is done
  }

  /// A sheet whose highest live surface is at `elevation`.
  void SheetUpTo(float elevation) {
    driver_->iceBlocks.clear();
    IceBlock low, high, gone;
    low.elevation = -18.0f;
    high.elevation = elevation;
    // Far above the others but flagged as destroyed: if it were counted, the view would grow to
    // 120 / 0.8 = 150 high.
    gone.elevation = 100.0f;
    gone.destroyFlag = true;
    driver_->iceBlocks = {high, low, gone};
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(0.02);
  }
  // Read through the camera, so it reflects position and size together.
  float TopOfView() const { return camera_->ViewportToWorldPoint({0.0f, 1.0f, 0.0f}).y; }
  void ExpectBottomLeftKept() const {
    engine::Vector3 corner = camera_->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    EXPECT_NEAR(corner.x, 0.0f, 1e-3f);
    EXPECT_NEAR(corner.y, -20.0f, 1e-3f);
  }

  GlaciumSystem* driver_ = nullptr;
};

TEST_F(CameraSheetTest, ALowSheetKeepsTheFittedFraming) {
  // The surface is 7 above the bottom, and 7 / 0.8 = 8.75 is the height needed. The fitted size is
  // the lower limit, so the view does not shrink to it.
  SheetUpTo(-13.0f);  // needs a size of 4.4, below the fitted 5
  Frames(100);
  EXPECT_FLOAT_EQ(camera_->orthographicSize(), 5.0f);
  ExpectBottomLeftKept();
}

TEST_F(CameraSheetTest, TheFirstSheetSeenIsFramedAtOnce) {
  // The level opens on its sheet, instead of zooming out to it while the child watches.
  SheetUpTo(0.0f);
  Frames(1);
  EXPECT_NEAR(camera_->orthographicSize(), 12.5f, 1e-2f);
  ExpectBottomLeftKept();
}

TEST_F(CameraSheetTest, AThickeningSheetWidensTheViewEasedAndTheViewNarrowsAsItThins) {
  SheetUpTo(-13.0f);  // the sheet as the level opens: within the fitted framing
  Frames(1);
  SheetUpTo(0.0f);  // 20 above the bottom: a view 25 high, size 12.5
  Frames(1);
  float first = camera_->orthographicSize();
  EXPECT_GT(first, 5.0f);
  EXPECT_LT(first, 6.0f) << "eased, not a jump";
  Frames(300);
  EXPECT_NEAR(camera_->orthographicSize(), 12.5f, 1e-2f);
  EXPECT_NEAR(TopOfView(), 5.0f, 0.05f) << "the surface sits at 80 % of the height";
  ExpectBottomLeftKept();
  EXPECT_NEAR(camera_->ViewportToWorldPoint({1.0f, 0.0f, 0.0f}).x, 50.0f, 0.05f)
      << "wider by the same factor";

  driver_->iceBlocks.clear();  // the sheet is gone: back to the fitted framing
  Frames(300);
  EXPECT_NEAR(camera_->orthographicSize(), 5.0f, 1e-2f);
  ExpectBottomLeftKept();
}

TEST_F(CameraSheetTest, WithReducedMotionTheViewJumpsToTheSheetsFraming) {
  engine::Application::SetReduceMotion(true);
  SheetUpTo(0.0f);
  // A single frame is enough here, where the eased view is still below 6.
  Frames(1);
  EXPECT_NEAR(camera_->orthographicSize(), 12.5f, 1e-2f);
  ExpectBottomLeftKept();
}

TEST_F(CameraSheetTest, AResizeKeepsTheSheetInView) {
  SheetUpTo(0.0f);
  Frames(300);
  // The sheet asks for a height, not a width, so the square window still needs 25 units and the
  // top stays at -20 + 25 = 5, with no new easing from the fitted size.
  camera_->SetPixelSize(500, 500);
  Frames(1);
  EXPECT_NEAR(TopOfView(), 5.0f, 0.05f);
  ExpectBottomLeftKept();
}

}  // namespace
}  // namespace glacium
