#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

/// A thing in a scene: a name, an active flag, a physics layer, a `Transform` and the components
/// it owns. Scenes create and own game objects (`Scene::CreateGameObject`).
class GameObject : public Object {
 public:
  GameObject(std::string name, Scene& scene);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// Physics layer index (see the physics layer table); 0 is the default layer.
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every parent active.
  bool activeInHierarchy() const;
  /// Sets the own flag; components of objects that become (in)active get `OnEnable`/`OnDisable`.
  void SetActive(bool active);
  /// True once `Destroy` has been asked for this object (it still exists until the frame ends).
  bool destroyRequested() const { return destroyRequested_; }

  /// Adds a component; outside scene or template building it wakes at once (`Awake`, `OnEnable`).
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  /// The first component of type T (not yet destroyed), or null.
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) return t;
    return nullptr;
  }
  /// Every component of type T.
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested_) found.push_back(t);
    return found;
  }
  /// The first T on this object or its descendants, depth first; inactive ones only on request.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  /// Every T on this object and its descendants.
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// The first active object of that name in the loaded scenes, or null.
  static GameObject* Find(const std::string& name);

 private:
  friend class Scene;
  friend class Component;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);

  template <typename T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* own : GetComponents<T>()) found.push_back(own);
    for (Transform* child : transform_.children())
      child->gameObject().CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  /// Awakes and enables components that have not had it yet, if the object is live and active.
  void Wake();
  /// `OnEnable`/`OnDisable` after the hierarchy's active state changed.
  void PropagateActive(bool wasActive);
  void DisableComponents();
  void DestroyComponentsNow();
  void RemoveDestroyedComponents();

  std::string name_;
  Scene* scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool awaitingConstruction_ = false;  // built inside a scene or template build not yet ended
  bool destroyRequested_ = false;
};

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
