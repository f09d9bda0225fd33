/*
 * Handles the enabled switch and passes routine calls to the current engine's scheduler, with this
 * component as their owner. Without an engine, starting logs an error and returns an empty handle,
 * stopping does nothing and the query answers false.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

Transform& Component::transform() const {
  return gameObject_->transform();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled) {
    // On an inactive object Wake returns early, and OnEnable then waits until the object is
    // activated.
    gameObject_->Wake();
  } else if (enableCalled_) {
    // Cleared before the hook, so OnDisable may enable the component again and get a fresh
    // OnEnable. Routines are not stopped here, unlike in GameObject::DisableComponents.
    enableCalled_ = false;
    OnDisable();
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && enableCalled_;
}

RoutineHandle Component::StartRoutine(const std::string& name, Routine routine) {
  Engine* engine = Engine::Current();
  if (!engine) {
    Log::Error("Routine \"{0}\" on {1} not started: no engine is running", name,
               gameObject_->name());
    return {};
  }
  if (!gameObject_->activeInHierarchy()) {
    Log::Error("Routine \"{0}\" not started: object {1} is inactive", name, gameObject_->name());
    return {};
  }
  return engine->routines().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(const std::string& name) {
  if (Engine* engine = Engine::Current()) engine->routines().Stop(*this, name);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (Engine* engine = Engine::Current()) engine->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (Engine* engine = Engine::Current()) engine->routines().StopAll(*this);
}

bool Component::IsRoutineRunning(const std::string& name) const {
  Engine* engine = Engine::Current();
  return engine && engine->routines().IsRunning(*this, name);
}

}  // namespace engine
