/*
 * Drives a rider's animator through its parameters and checks which sprite the renderer ends up
 * showing. One object carries the renderer, the animator and the poses component. The test changes
 * a parameter, runs whole engine frames and compares sprite pointers, so each state must lead to
 * its own picture.
 */
#include "creatures/rider_poses.h"

#include <gtest/gtest.h>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace glacium {
namespace {

// `OnGround` starts true, so the `ifNot` condition fails and the rider stays in Riding until the
// test changes something.
constexpr const char* RIDER = R"({
  "parameters": [{"name": "OnGround", "type": "bool", "default": true},
                 {"name": "HitPenguin", "type": "trigger"}],
  "layers": [{"name": "Base", "states": [{"name": "Riding"}, {"name": "Falling"}, {"name": "Hit"}],
    "transitions": [
      {"from": "any", "to": "Hit", "conditions": [{"parameter": "HitPenguin"}]},
      {"from": "any", "to": "Falling", "conditions": [{"parameter": "OnGround", "mode": "ifNot"}]}]}]
})";

// Each call makes a separate sprite, so pictures of the same size still differ as pointers.
std::shared_ptr<engine::Sprite> Picture() {
  return engine::Sprite::Create(std::make_shared<engine::Texture2D>(2, 2), {0.5f, 0.0f});
}

TEST(RiderPoses, EachPictureShowsWithItsAnimatorState) {
  engine::Engine engine;
  engine.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
  engine::GameObject* rider = engine.activeScene().CreateGameObject("rider");
  auto* display = rider->AddComponent<engine::SpriteRenderer>();
  auto riding = Picture();
  auto falling = Picture();
  auto hit = Picture();
  display->SetSprite(riding);
  auto* animator = rider->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::Parse(RIDER, "rider test"));
  auto* poses = rider->AddComponent<RiderPoses>();
  poses->ridingSprite = riding;
  poses->fallingSprite = falling;
  poses->hitSprite = hit;

  for (int i = 0; i < 3; ++i) engine.RunFrame(0.02);
  EXPECT_EQ(display->sprite(), riding);
  animator->SetTrigger("HitPenguin");
  // The animator changes state after the frame's late step, so the picture follows a frame on.
  for (int i = 0; i < 2; ++i) engine.RunFrame(0.02);
  EXPECT_EQ(display->sprite(), hit);
  // Hit has no transition of its own; the rule from any state carries it on to Falling.
  animator->SetBool("OnGround", false);
  for (int i = 0; i < 2; ++i) engine.RunFrame(0.02);
  EXPECT_EQ(display->sprite(), falling);
}

}  // namespace
}  // namespace glacium
