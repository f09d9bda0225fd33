#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Component;
class GameObject;

/// A set of game objects loaded together. The scene owns its objects; objects own their
/// components. Per-scene services of other engine parts (the physics world) hang off it as
/// extensions.
class Scene {
 public:
  explicit Scene(std::string name, int buildIndex = -1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  /// Creates an empty active object at the origin. Inside a build it wakes when the build ends.
  GameObject* CreateGameObject(std::string name);
  /// The first active object of that name, or null.
  GameObject* Find(const std::string& name) const;
  /// Every object, parents before the children created after them.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> GetRootGameObjects() const;

  /// Starts a build: objects and components made until the matching `EndBuild` wake together
  /// afterwards, so builders can wire them before any `Awake` runs.
  void BeginBuild() { ++buildDepth_; }
  /// Ends a build; the outermost end wakes everything built (`Awake`, `OnEnable`) in order.
  void EndBuild();
  bool building() const { return buildDepth_ > 0; }

  /// The scene's service of type T, made on first use and destroyed after the scene's objects.
  template <typename T>
  T& Extension() {
    auto& slot = extensions_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }
  template <typename T>
  T* FindExtension() const {
    auto it = extensions_.find(std::type_index(typeid(T)));
    return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Engine-facing: the frame loop drives these.
  /// Calls `Start` on every enabled component of an active object that has not started yet.
  void RunStarts();
  /// Calls `hook` on every started, enabled component of an active object; objects and
  /// components added during the pass wait for the next one.
  void ForEachLiveComponent(const std::function<void(Component&)>& hook);
  /// Destroys what `Destroy` asked for. Returns true when anything was destroyed.
  bool FlushDestroyed();
  /// Destroys every object at once, as at unloading.
  void DestroyAllNow();
  /// Moves a root object and its children into `target`.
  void MoveRootTo(GameObject& root, Scene& target);

 private:
  friend class GameObject;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);

  void RequestStart(Component& component);
  void DestroyObjectNow(GameObject& object);

  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<GameObject>> pendingObjectDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  std::vector<Ref<GameObject>> built_;
  int buildDepth_ = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> extensions_;
};

}  // namespace engine
