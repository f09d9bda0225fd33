#pragma once

#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace glacium {

/// Shows a rider's falling picture while its animator's base layer plays "Falling", its hit
/// picture while it plays "Hit", and its riding picture otherwise, on its own sprite display;
/// while it plays "Swimming" the water in front of it shows too, level whatever the rider's tilt.
class RiderPoses : public engine::Component {
 public:
  static constexpr const char* FALLING_STATE = "Falling";
  static constexpr const char* HIT_STATE = "Hit";
  static constexpr const char* SWIMMING_STATE = "Swimming";

  std::shared_ptr<engine::Sprite> ridingSprite;
  std::shared_ptr<engine::Sprite> fallingSprite;
  std::shared_ptr<engine::Sprite> hitSprite;
  /// A child drawn over the rider's lower body while it swims, or null.
  engine::Ref<engine::GameObject> swimWater;

  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace glacium
