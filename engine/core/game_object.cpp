/*
 * Decides when the hooks of an object's components run. Adding a component, enabling one or
 * activating the object leads to Wake, and deactivating leads to DisableComponents. The flags
 * awoken_ and enableCalled_ on a component keep repeated Wake calls from running a hook twice.
 * Destruction has two steps: DestroyComponentsNow marks the components and runs OnDestroy, and
 * RemoveDestroyedComponents frees the marked ones.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene& scene)
    : name_(std::move(name)), scene_(&scene), transform_(*this) {}

GameObject::~GameObject() {
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  if (!activeSelf_) return false;
  Transform* parent = transform_.parent();
  return parent == nullptr || parent->gameObject().activeInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  // Read before the flag changes, so PropagateActive can compare. Under an inactive parent both
  // states are false and no hook runs.
  bool wasActive = activeInHierarchy();
  activeSelf_ = active;
  PropagateActive(wasActive);
}

void GameObject::PropagateActive(bool wasActive) {
  bool nowActive = activeInHierarchy();
  if (nowActive == wasActive) return;
  // Children with their own flag off were inactive before and stay so.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    if (object != this && !object->activeSelf_) continue;
    if (nowActive)
      object->Wake();
    else
      object->DisableComponents();
    for (Transform* child : object->transform_.children()) stack.push_back(&child->gameObject());
  }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  components_.push_back(std::move(component));
  Wake();
}

void GameObject::Wake() {
  if (awaitingConstruction_ || destroyRequested_) return;
  // Index loop: an Awake may add components, which may grow the list.
  for (size_t i = 0; i < components_.size(); ++i) {
    // Checked on each turn, because a hook of an earlier component may have deactivated the
    // object.
    if (!activeInHierarchy()) return;
    Component* c = components_[i].get();
    if (c->destroyRequested_) continue;
    if (!c->awoken_) {
      // Set before the call: an Awake that adds a component enters Wake again and must not be
      // awoken twice.
      c->awoken_ = true;
      c->Awake();
    }
    // Awake may have disabled the component, deactivated the object or asked for destruction, so
    // the state is read again.
    if (c->enabled_ && !c->enableCalled_ && activeInHierarchy() && !c->destroyRequested_) {
      c->enableCalled_ = true;
      c->OnEnable();
      if (!c->started_) scene_->RequestStart(*c);
    }
  }
}

void GameObject::DisableComponents() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->enableCalled_) continue;
    c->enableCalled_ = false;
    c->OnDisable();
    c->StopAllRoutines();  // an inactive object runs no routines
  }
}

void GameObject::DestroyComponentsNow() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    c->destroyRequested_ = true;
    // A component that was never awoken, such as one on an object that stayed inactive, gets no
    // OnDestroy.
    if (c->awoken_) c->OnDestroy();
    c->StopAllRoutines();
  }
}

void GameObject::RemoveDestroyedComponents() {
  std::erase_if(components_, [](const auto& c) { return c->destroyRequested_; });
}

GameObject* GameObject::Find(const std::string& name) {
  Engine* engine = Engine::Current();
  if (!engine) return nullptr;
  for (Scene* scene : engine->loadedScenes())
    if (GameObject* found = scene->Find(name)) return found;
  return nullptr;
}

}  // namespace engine
