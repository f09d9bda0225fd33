#pragma once

namespace glacium {

/// Makes the game's animation-state behaviours known to animator controllers by their class
/// names: "AnimRandomiser" (fields "IntParameterName", "StateCount"), "DestroyOnExit",
/// "EnableColliderOnState", "FinishedAnimationCheck" and "PlaySoundOnState" (fields "clip",
/// "loop").
class StateBehaviours {
 public:
  StateBehaviours() = delete;
  /// Registers them with the engine's behaviour factory; safe to call more than once.
  static void Register();
};

}  // namespace glacium
