#pragma once

#include "creatures/penguin_animation_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "simulation/glacium_system.h"
#include "simulation/ice_block.h"

namespace glacium {

/// One penguin (or seal) riding one ice block: each frame it stands on its block's surface, and
/// once the block is gone it falls until it is out of sight, or lands on the bed for a moment. A
/// rider whose body (the child that carries its collider) is apart from its picture is shown
/// swimming off seawards once it reaches the sea, while the body keeps the fall's path, so what a
/// fall touches and when it ends stay the same. The record owns its scene object; the object may
/// also be destroyed by others (a hazard), which the record reads as removal.
class Penguin {
 public:
  /// A falling penguin below this elevation is removed.
  static constexpr float DELETE_HEIGHT = -10.0f;
  /// Fall speed in world units per second.
  static constexpr float FALL_RATE = 1.0f;
  /// A falling penguin beyond this x is removed, and so is a swimmer once its fall is over.
  static constexpr float DELETE_DISTANCE = 55.0f;
  /// A faller that has come to rest on the bed or the sea floor goes after this many seconds.
  static constexpr float LANDED_TIME = 1.5f;
  /// How fast a rider that fell into the sea swims off seawards, world units per second.
  static constexpr float SWIM_SPEED = 5.0f;
  /// How far under the sea surface a swimmer's feet are: its head and back stay out.
  static constexpr float SWIM_DEPTH = 0.7f;

  /// A copy of `penguinTemplate` at (-10, block elevation), riding `iceBlock`, which it finds
  /// again each frame through `glaciumSystem` by the block's id.
  Penguin(const IceBlock& iceBlock, const engine::Template& penguinTemplate,
          engine::Ref<GlaciumSystem> glaciumSystem);

  /// Rides or falls for one frame; sets `DestroyFlag` when it should go.
  void Update();
  /// Destroys its scene object, if that still exists.
  void Destroy();
  /// Set when the penguin is to be removed.
  bool DestroyFlag() const { return destroyFlag; }
  /// The scene object, or null once it has been destroyed.
  engine::GameObject* GameObject() const { return penguinObject.Get(); }
  /// Whether it is shown swimming off.
  bool Swimming() const { return swimming; }

 private:
  void Ride(const IceBlock& block);
  void Fall();
  /// The fall's own path: straight down, or at rest on the bed; false once the fall is over.
  bool FallOn();
  /// Moves the picture of a rider in the sea seawards along the surface, hauled out over rock.
  void Swim();

  // Id of the block under the penguin; -1 once it has gone. A faller never lands again.
  int iceBlock = -1;
  engine::Ref<GlaciumSystem> glaciumSystem;
  engine::Ref<engine::GameObject> penguinObject;
  // The child that carries the collider, or null when the collider is on the object itself.
  engine::Ref<engine::GameObject> body;
  // Where the fall has got to; the body is kept there while the picture swims.
  engine::Vector3 fallPosition;
  float bodyRotation = 0.0f;
  bool falling = false;
  bool fallOver = false;
  bool swimming = false;
  bool destroyFlag = false;
  // Seconds a faller has lain on the bed.
  float landedTime = 0.0f;
  engine::Ref<PenguinAnimationController> animController;
  float previousHeight = 0.0f;
  float previousX = -10.0f;
};

}  // namespace glacium
