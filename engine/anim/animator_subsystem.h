#pragma once

#include <vector>

#include "engine/core/subsystem.h"

namespace engine {

class Animator;

/// The animators phase of the frame: after `LateUpdate`, every enabled animator advances by the
/// frame's game time. Animators add themselves when enabled and leave when disabled.
class AnimatorSubsystem : public Subsystem {
 public:
  /// Starts advancing `animator` each frame.
  void Add(Animator& animator);
  /// Stops advancing `animator`.
  void Remove(Animator& animator);
  void AfterLateUpdate() override;

 private:
  std::vector<Animator*> animators_;
};

}  // namespace engine
