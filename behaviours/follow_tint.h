#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace glacium {

/// Gives its object's sprite display the tint of another one every frame, so a small picture of
/// water takes the colour the sea shows as it warms. Without either display it does nothing.
class FollowTint : public engine::Component {
 public:
  /// The display whose tint is followed.
  engine::Ref<engine::SpriteRenderer> source;

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

}  // namespace glacium
