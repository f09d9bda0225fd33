#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Collider2D;
class Collision2D;
class GameObject;
class Transform;

/// A behaviour attached to a `GameObject`, which owns it. The engine calls the hooks: `Awake` and
/// `OnEnable` when the object comes to life, `Start` before the first `Update`, the per-frame and
/// fixed-step hooks while the component is enabled and its object active, `OnDisable` and
/// `OnDestroy` at the end.
class Component : public Object {
 public:
  ~Component() override = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}

  /// The object this component is attached to.
  GameObject& gameObject() const { return *gameObject_; }
  /// The transform of that object.
  Transform& transform() const;
  /// The enabled switch; a disabled component gets no per-frame calls.
  bool enabled() const { return enabled_; }
  /// Sets the switch, calling `OnEnable` or `OnDisable` when the object is active.
  void SetEnabled(bool enabled);
  /// Enabled, awake and on an active object.
  bool isActiveAndEnabled() const;

  /// The first component of type T on the same object, or null.
  template <typename T>
  T* GetComponent() const;

  /// Starts a routine under `name`; it runs until its first wait before this returns.
  RoutineHandle StartRoutine(const std::string& name, Routine routine);
  /// Starts an unnamed routine.
  RoutineHandle StartRoutine(Routine routine) {
    return StartRoutine(std::string(), std::move(routine));
  }
  /// Stops every routine of this component started under `name`.
  void StopRoutine(const std::string& name);
  /// Stops one routine; does nothing if it has already ended.
  void StopRoutine(RoutineHandle handle);
  /// Stops every routine of this component.
  void StopAllRoutines();
  /// True while a routine of this component started under `name` is running.
  bool IsRoutineRunning(const std::string& name) const;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend void Destroy(Component*);

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable yet
  bool started_ = false;
  bool destroyRequested_ = false;
};

}  // namespace engine

// GameObject completes Component::GetComponent; either header may be included first.
#include "engine/core/game_object.h"
