/*
 * Checks an orthographic camera's conversions between world, viewport and screen points on three
 * screen shapes, then which camera Camera::main gives and which sizes are refused. The fixture
 * puts the camera away from the origin, with x and y of different size and sign, so a dropped
 * offset or swapped axis shows up. Expected corners are worked out from the camera's position, its
 * half height of 4 and halfWidth().
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// `name` becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct ScreenCase {
  const char* name;
  int width;
  int height;
};

class CameraConversionTest : public testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    GameObject* object = engine.activeScene().CreateGameObject("Main Camera");
    object->transform().SetPosition({3.0f, -2.0f, -10.0f});
    camera = object->AddComponent<Camera>();
    // This is half the view's height: around y = -2 the view spans -6 to 2 on every screen.
    camera->SetOrthographicSize(4.0f);
    camera->SetPixelSize(GetParam().width, GetParam().height);
  }
  // Half the view's width follows from the aspect: 1920 x 1080 gives 4 * 1.78 = 7.11, so x spans
  // -4.11 to 10.11.
  float halfWidth() const { return 4.0f * float(GetParam().width) / float(GetParam().height); }

  Engine engine;
  Camera* camera = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_P(CameraConversionTest, ViewportCentreIsTheCameraPosition) {
  // World z comes out as the z passed in, not as the camera's -10 or a distance from it.
  ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 0.0f}), {3.0f, -2.0f, 0.0f});
}

TEST_P(CameraConversionTest, ScreenCornersAreTheViewCorners) {
  const float w = float(GetParam().width), h = float(GetParam().height);
  // Screen pixels count from the bottom-left.
  ExpectNear(camera->ScreenToWorldPoint({0, 0, 0}), {3.0f - halfWidth(), -6.0f, 0.0f});
  ExpectNear(camera->ScreenToWorldPoint({w, h, 0}), {3.0f + halfWidth(), 2.0f, 0.0f});
  ExpectNear(camera->ScreenToViewportPoint({w, h, 1}), {1, 1, 1});
  ExpectNear(camera->WorldToScreenPoint({3.0f, -2.0f, 5.0f}), {w / 2, h / 2, 5.0f});
}

TEST_P(CameraConversionTest, WorldToScreenAndBackRoundTrips) {
  for (Vector3 world : {Vector3{0, 0, 0}, Vector3{-7.25f, 1.5f, 2}, Vector3{40, -33, 0}}) {
    ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world);
  }
  // The point lies inside all three screens, the lowest being 768 pixels high.
  Vector3 screen{17, 301, 0};
  ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen);
}

TEST_P(CameraConversionTest, AspectFollowsTheTarget) {
  EXPECT_FLOAT_EQ(camera->aspect(), float(GetParam().width) / float(GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraConversionTest,
                         testing::Values(ScreenCase{"Wide16by9", 1920, 1080},
                                         ScreenCase{"Tablet4by3", 1024, 768},
                                         ScreenCase{"Ultrawide21by9", 2560, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

// A camera stops counting either by being disabled itself or by its object being inactive; with
// none left the result is null.
TEST(CameraMainTest, IsTheFirstEnabledCameraAndMovesOnWhenItIsDisabled) {
  Engine engine;
  EXPECT_EQ(Camera::main(), nullptr);
  auto* first = engine.activeScene().CreateGameObject("first")->AddComponent<Camera>();
  auto* second = engine.activeScene().CreateGameObject("second")->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(CameraMainTest, RefusesANonPositiveSize) {
  Engine engine;
  auto* camera = engine.activeScene().CreateGameObject("cam")->AddComponent<Camera>();
  // Zero is not taken over: the size still reads 5.
  camera->SetOrthographicSize(0.0f);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
}

}  // namespace
}  // namespace engine
