#pragma once

namespace engine {

class Scene;

/// An engine part that hooks into the frame loop (input, physics, animation, rendering, audio).
/// The engine calls the hooks in frame order; each part does nothing where it has nothing to do.
class Subsystem {
 public:
  virtual ~Subsystem() = default;
  /// First thing in a frame: read the platform's events.
  virtual void PollInput() {}
  /// After the `FixedUpdate` of every component in one fixed step.
  virtual void AfterFixedUpdate() {}
  /// After `LateUpdate`.
  virtual void AfterLateUpdate() {}
  /// Draw the frame; game frames between two drawn ones skip it.
  virtual void Render() {}
  /// Before a scene's objects are destroyed at unloading.
  virtual void OnSceneUnloading(Scene& /*scene*/) {}
  /// After a scene's objects are destroyed, before the next scene is built.
  virtual void OnSceneUnloaded() {}
};

}  // namespace engine
