/*
 * Matches a rider's sprite and its water overlay to the state of the animator's base layer. Start
 * looks up both components once; LateUpdate then polls the state each frame, so nothing has to
 * report a transition here.
 */
#include "creatures/rider_poses.h"

namespace glacium {

void RiderPoses::Start() {
  animator = GetComponent<engine::Animator>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void RiderPoses::LateUpdate() {
  if (!animator || !spriteRenderer) return;
  engine::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
  const std::shared_ptr<engine::Sprite>& pose = state.IsName(FALLING_STATE) ? fallingSprite
                                                : state.IsName(HIT_STATE)   ? hitSprite
                                                                            : ridingSprite;
  // A pose left null keeps whatever sprite is already showing.
  if (pose && spriteRenderer->sprite() != pose) spriteRenderer->SetSprite(pose);
  if (!swimWater) return;
  const bool swimming = state.IsName(SWIMMING_STATE);
  if (swimWater->activeSelf() != swimming) swimWater->SetActive(swimming);
  swimWater->transform().SetRotation(0.0f);
}

}  // namespace glacium
