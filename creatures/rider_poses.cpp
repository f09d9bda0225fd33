#include "creatures/rider_poses.h"

namespace glacium {

void RiderPoses::Start() {
  animator = GetComponent<engine::Animator>();
  spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void RiderPoses::LateUpdate() {
  if (!animator || !spriteRenderer) return;
  bool falling = animator->GetCurrentAnimatorStateInfo(0).IsName(FALLING_STATE);
  const std::shared_ptr<engine::Sprite>& pose = falling ? fallingSprite : ridingSprite;
  if (pose && spriteRenderer->sprite() != pose) spriteRenderer->SetSprite(pose);
}

}  // namespace glacium
