#pragma once

#include "engine/core/subsystem.h"

namespace engine {

/// Steps the physics worlds of the active and the persistent scene once per fixed step, after
/// every `FixedUpdate`, and then tells the contacts of both. Add it to the engine for physics to
/// run.
class PhysicsSubsystem : public Subsystem {
 public:
  /// Steps both worlds by the fixed step, then delivers their contacts.
  void AfterFixedUpdate() override;
  /// Moves bodies of objects that left the unloading scene (kept across the load) out of its
  /// world before the world goes.
  void OnSceneUnloading(Scene& scene) override;
};

}  // namespace engine
