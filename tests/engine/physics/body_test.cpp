/*
 * Runs small physics scenes and compares the transforms, velocities, bounds and contact logs with
 * values worked out by hand. Objects are built with colliders and rigidbodies and then advanced by
 * Steps in fixed steps of 0.02 s. Transforms and bodies are kept in agreement in both directions:
 * steps write body positions back, and a transform moved by hand moves the body.
 */
#include <gtest/gtest.h>

#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace engine::physics_test {
namespace {

using BodyTest = PhysicsScene;

TEST_F(BodyTest, DynamicBodyFallsUnderGravityAndIsWrittenBackToItsTransform) {
  GameObject* rock = Object("rock", {0, 10});
  rock->transform().SetPosition({0, 10, 4});
  // The collider first: it must move onto the rigidbody that comes after it.
  auto* collider = rock->AddComponent<BoxCollider2D>();
  auto* body = rock->AddComponent<Rigidbody2D>();
  // Adding the body has to adopt a collider that is already on the object; otherwise the shape
  // would stay behind while the body falls.
  EXPECT_EQ(collider->attachedRigidbody(), body);
  Steps(50);
  // Box2D integrates velocity first: y drops by g dt^2 (1 + 2 + ... + 50).
  float g = -Physics2D::gravity().y;
  // 1 + 2 + ... + 50 = 50 * 51 / 2 = 1275, so the drop is 0.51 g. The exact solution, g / 2 after
  // one second, would be outside the tolerance.
  EXPECT_NEAR(rock->transform().position().y, 10 - g * 0.02f * 0.02f * 1275, 1e-3);
  // 50 steps of 0.02 s make one second, so the speed equals g.
  EXPECT_NEAR(body->velocity().y, -g, 1e-3);
  EXPECT_EQ(rock->transform().position().z, 4);  // depth is not physics
  EXPECT_EQ(body->position(), rock->transform().position().xy());
}

TEST_F(BodyTest, GravityScaleAndMoveOfTheTransformAreHonoured) {
  GameObject* floater = Object("floater", {0, 0});
  floater->AddComponent<CircleCollider2D>();
  auto* body = floater->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0);
  Steps(5);
  EXPECT_EQ(floater->transform().position(), Vector3(0, 0, 0));
  // The step must start from the new transform and not write the body's old position over it.
  floater->transform().SetPosition({3, 1});  // a dynamic body put somewhere by hand
  Steps(1);
  EXPECT_EQ(floater->transform().position(), Vector3(3, 1, 0));
}

TEST_F(BodyTest, FallingBodyLandsOnStaticGroundWithOneCollisionEnter) {
  GameObject* ground = Object("ground", {0, 0});
  ground->AddComponent<BoxCollider2D>()->SetSize({10, 1});
  GameObject* crate = Object("crate", {0, 3});
  crate->AddComponent<BoxCollider2D>();
  crate->AddComponent<Rigidbody2D>();
  auto* log = crate->AddComponent<ContactLog>();
  Steps(150);
  // The ground is 1 high and centred on 0, so its top is at 0.5; the crate's half height of 0.5
  // puts its centre at 1.
  EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.02f);  // resting on the ground's top
  EXPECT_EQ(log->Count("hit enter ground"), 1);
  EXPECT_EQ(log->Count("hit exit ground"), 0);
  EXPECT_GT(log->Count("hit stay ground"), 0);
}

TEST_F(BodyTest, MovePositionCarriesADynamicBodyThereInOneStep) {
  GameObject* ball = Ball("ball", {0, 0}, RigidbodyType2D::DYNAMIC);
  auto* body = ball->GetComponent<Rigidbody2D>();
  body->SetVelocity({0, 1});
  body->MovePosition({2, 0});
  Steps(1);
  EXPECT_NEAR(ball->transform().position().x, 2, 1e-4);
  // The move replaces the velocity for that step: a speed of 1 would otherwise have added 0.02 to
  // y.
  EXPECT_NEAR(ball->transform().position().y, 0, 1e-4);
  // Covering 2 units in 0.02 s takes a speed of 100, which must be gone again after the step.
  EXPECT_EQ(body->velocity(), Vector2(0, 1));  // the move does not stick
}

TEST_F(BodyTest, ShapesFollowTheTransformScale) {
  GameObject* object = Object("sign", {10, 0});
  object->transform().SetLocalScale({2, 3, 1});
  auto* box = object->AddComponent<BoxCollider2D>();
  box->SetOffset({1, 0});
  // Scale applies to the offset as well: the centre is at 10 + 1 * 2 = 12 and the width is 2, so x
  // runs from 11 to 13. The bounds are right without a step having run.
  Bounds bounds = box->bounds();
  EXPECT_NEAR(bounds.min.x, 11, 1e-4);
  EXPECT_NEAR(bounds.max.x, 13, 1e-4);
  EXPECT_NEAR(bounds.size().y, 3, 1e-4);
  object->transform().SetLocalScale({1, 1, 1});
  Steps(1);  // a new scale is picked up before the step
  EXPECT_NEAR(box->bounds().size().x, 1, 1e-4);
  // At scale 1 the offset counts once: 10 + 1 = 11.
  EXPECT_NEAR(box->bounds().center().x, 11, 1e-4);
  box->SetEnabled(false);
  // A disabled collider reports empty bounds, just as one with an invalid shape does.
  EXPECT_EQ(box->bounds().size(), Vector2(0, 0));
}

TEST_F(BodyTest, InvalidShapesAreLoggedAndMakeNoFixture) {
  GameObject* object = Object("broken", {0, 0});
  // Zero width here and zero radius below are refused, but both components stay on the object.
  object->AddComponent<BoxCollider2D>()->SetSize({0, 1});
  object->AddComponent<CircleCollider2D>()->SetRadius(0);
  for (Collider2D* collider : object->GetComponents<Collider2D>())
    EXPECT_EQ(collider->bounds().size(), Vector2(0, 0));
  object->AddComponent<Rigidbody2D>();
  Steps(2);  // a dynamic body without a valid shape still falls
  EXPECT_LT(object->transform().position().y, 0);
}

TEST_F(BodyTest, BodyKeptAcrossASceneLoadMovesToTheKeptWorld) {
  engine.RegisterScene("One", [](Scene&) {});
  engine.RegisterScene("Two", [](Scene&) {});
  ASSERT_TRUE(engine.LoadSceneNow("One"));
  GameObject* keeper = Object("keeper", {0, 0});
  keeper->AddComponent<BoxCollider2D>();
  keeper->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  keeper->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  SceneManager::DontDestroyOnLoad(*keeper);
  // Only requests the load; the scene changes while the steps below are running.
  SceneManager::LoadScene("Two");
  Steps(10);
  // 10 steps of 0.02 s at speed 1 give 0.2, so neither the velocity nor a step is lost in the
  // change of worlds.
  EXPECT_NEAR(keeper->transform().position().x, 0.2f, 1e-3);
  EXPECT_NE(&keeper->scene(), &SceneManager::GetActiveScene());
}

TEST_F(BodyTest, EdgeAndPolygonShapesAreSolid) {
  GameObject* ground = Object("ground line", {0, 0});
  // Points running right to left as well: the edges are solid from both sides.
  ground->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {0, 0}, {5, 1}, {0, 1}});
  GameObject* ball = Ball("ball", {-2, 2}, RigidbodyType2D::DYNAMIC);
  ball->GetComponent<Rigidbody2D>()->SetGravityScale(1);
  Steps(100);
  // The ball lands at x = -2, on the flat edge at y = 0, and its centre rests one radius of 0.25
  // above it.
  EXPECT_NEAR(ball->transform().position().y, 0.25f, 0.02f);
  EXPECT_EQ(LogOf(ball).Count("hit enter ground line"), 1);

  GameObject* wedge = Object("wedge", {10, 0});
  wedge->AddComponent<PolygonCollider2D>()->SetPoints({{-1, 0}, {1, 0}, {0, 2}});
  // The ray goes straight down from y = 5 onto the wedge's tip, which is at (10, 2) in the world,
  // 3 units along a ray of length 10.
  RaycastHit2D hit = Physics2D::Raycast({10, 5}, {0, -1}, 10, LayerMask::ALL);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit.collider->gameObject().name(), "wedge");
  EXPECT_NEAR(hit.point.y, 2, 0.02f);
}

}  // namespace
}  // namespace engine::physics_test
