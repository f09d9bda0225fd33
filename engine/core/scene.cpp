/*
 * Owns the game objects of a scene and carries them through waking, starting, destruction and
 * moves between scenes. Work that would disturb a running pass is queued as `Ref` lists: objects
 * built, components to start, and objects or components to destroy. `EndBuild`, `RunStarts` and
 * `FlushDestroyed` each move their list aside before working through it, so hooks can queue more
 * without upsetting the loop. Entries whose target has died in the meantime read as null and are
 * skipped.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"

namespace engine {

namespace {
// The object and all of its descendants, parents first.
std::vector<GameObject*> Subtree(GameObject& root) {
  // The list is its own work queue: children are appended while it is walked, which puts each
  // parent ahead of its descendants. The index loop is needed because appending may reallocate.
  std::vector<GameObject*> all{&root};
  for (size_t i = 0; i < all.size(); ++i)
    for (Transform* child : all[i]->transform().children()) all.push_back(&child->gameObject());
  return all;
}

// Moves the entries of `from` that `moves` picks to the end of `to`, keeping their order.
template <typename Entry, typename Pick>
void MovePending(std::vector<Entry>& from, std::vector<Entry>& to, Pick moves) {
  // Picking B from A, B, C reorders `from` to A, C, B with `kept` at B; B is then appended to `to`
  // and cut from `from`.
  auto kept = std::stable_partition(from.begin(), from.end(),
                                    [&moves](const Entry& entry) { return !moves(entry); });
  to.insert(to.end(), kept, from.end());
  from.erase(kept, from.end());
}
}  // namespace

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Destroying the objects in the body means the extensions, which are members, still exist while
// the objects' hooks run.
Scene::~Scene() {
  DestroyAllNow();
}

GameObject* Scene::CreateGameObject(std::string name) {
  objects_.push_back(std::make_unique<GameObject>(std::move(name), *this));
  GameObject* object = objects_.back().get();
  if (building()) {
    object->awaitingConstruction_ = true;
    // Held as a `Ref`, so an object destroyed before the build ends is simply skipped.
    built_.emplace_back(object);
  }
  return object;
}

GameObject* Scene::Find(const std::string& name) const {
  for (const auto& object : objects_)
    if (object->name() == name && object->activeInHierarchy() && !object->destroyRequested())
      return object.get();
  return nullptr;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_)
    if (!object->transform().parent()) roots.push_back(object.get());
  return roots;
}

void Scene::RequestStart(Component& component) {
  pendingStarts_.emplace_back(&component);
}

void Scene::EndBuild() {
  // With two nested builds, the first end lowers the depth to 1 and returns, and the second
  // reaches 0 and wakes the objects. An unmatched end does nothing.
  if (buildDepth_ == 0 || --buildDepth_ > 0) return;
  auto built = std::move(built_);
  built_.clear();
  // The mark is cleared on all objects before the first one wakes, so no `Wake` runs while a
  // sibling from the build is still marked as awaiting.
  for (auto& object : built)
    if (object) object->awaitingConstruction_ = false;
  for (auto& object : built)
    if (object) object->Wake();
}

void Scene::RunStarts() {
  // Starts may create components that also start before the next Update.
  while (!pendingStarts_.empty()) {
    auto pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (auto& ref : pending) {
      Component* c = ref.Get();
      // Conditions are checked now, not when the start was requested, because an earlier `Start`
      // may have disabled or destroyed this component. The `started_` test also covers a component
      // queued twice.
      if (!c || c->started_ || !c->isActiveAndEnabled() || c->destroyRequested_) continue;
      // Set before the call, so a repeated request made inside `Start` cannot run it again.
      c->started_ = true;
      c->Start();
    }
  }
}

void Scene::ForEachLiveComponent(const std::function<void(Component&)>& hook) {
  size_t objectCount = objects_.size();
  // The count taken up front leaves out objects added by hooks, while the live size check guards
  // against the list shrinking.
  for (size_t i = 0; i < objectCount && i < objects_.size(); ++i) {
    GameObject& object = *objects_[i];
    if (!object.activeInHierarchy()) continue;
    size_t componentCount = object.components_.size();
    for (size_t j = 0; j < componentCount && j < object.components_.size(); ++j) {
      Component& c = *object.components_[j];
      if (c.started_ && c.enableCalled_) hook(c);
    }
  }
}

bool Scene::FlushDestroyed() {
  bool any = false;
  // Components that hooks ask to destroy from here on land in the emptied list and wait for the
  // next flush.
  auto components = std::move(pendingComponentDestroys_);
  pendingComponentDestroys_.clear();
  for (auto& ref : components) {
    Component* c = ref.Get();
    if (!c) continue;
    GameObject& owner = c->gameObject();
    if (owner.destroyRequested()) continue;  // goes with its object below
    if (c->enableCalled_) {
      // Cleared before the hook runs, so the component already counts as disabled inside
      // `OnDisable`.
      c->enableCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->StopAllRoutines();
    owner.RemoveDestroyedComponents();
    any = true;
  }
  // Taken only after the component hooks have run, so objects they asked to destroy still go in
  // this flush.
  auto objects = std::move(pendingObjectDestroys_);
  pendingObjectDestroys_.clear();
  for (auto& ref : objects) {
    if (GameObject* object = ref.Get()) {
      DestroyObjectNow(*object);
      any = true;
    }
  }
  return any;
}

void Scene::DestroyObjectNow(GameObject& root) {
  std::vector<GameObject*> doomed = Subtree(root);
  // Marking the whole subtree first makes `Find` pass over it and turns further `Destroy` calls on
  // these objects into no-ops while the hooks run.
  for (GameObject* object : doomed) object->destroyRequested_ = true;
  // Each stage finishes for the whole subtree before the next begins, so everything is disabled
  // before any component is destroyed.
  for (GameObject* object : doomed) object->DisableComponents();
  for (GameObject* object : doomed) object->DestroyComponentsNow();
  // Children go before their parents so no transform outlives the one it hangs on.
  std::reverse(doomed.begin(), doomed.end());
  for (GameObject* object : doomed) {
    // The position is looked up afresh each time because every erase shifts the entries behind it.
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [object](const auto& owned) { return owned.get() == object; });
    if (it != objects_.end()) objects_.erase(it);
  }
}

void Scene::DestroyAllNow() {
  // OnDestroy may create or destroy objects; repeat until the scene is empty.
  while (!objects_.empty()) {
    std::vector<GameObject*> roots = GetRootGameObjects();
    for (GameObject* root : roots) {
      Ref<GameObject> alive(root);
      if (alive) DestroyObjectNow(*root);
    }
  }
  pendingStarts_.clear();
  pendingObjectDestroys_.clear();
  pendingComponentDestroys_.clear();
  built_.clear();
}

void Scene::MoveRootTo(GameObject& root, Scene& target) {
  std::vector<GameObject*> moved = Subtree(root);
  for (GameObject* object : moved) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [object](const auto& owned) { return owned.get() == object; });
    if (it == objects_.end()) continue;
    // Ownership moves by pointer, so the object keeps its address and existing `Ref`s to it stay
    // valid.
    target.objects_.push_back(std::move(*it));
    objects_.erase(it);
    object->scene_ = &target;
    for (auto& c : object->components_)
      if (!c->started_ && c->enableCalled_) target.RequestStart(*c);
  }
  // A destruction already asked for goes along: only the owning scene can carry it out.
  auto isMoved = [&moved](const GameObject* object) {
    return std::find(moved.begin(), moved.end(), object) != moved.end();
  };
  MovePending(pendingObjectDestroys_, target.pendingObjectDestroys_,
              [&](const Ref<GameObject>& ref) { return ref && isMoved(ref.Get()); });
  MovePending(pendingComponentDestroys_, target.pendingComponentDestroys_,
              [&](const Ref<Component>& ref) { return ref && isMoved(&ref->gameObject()); });
}

void Destroy(GameObject* object) {
  // The mark lets each object be queued once; it stays alive until its scene flushes.
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  object->scene_->pendingObjectDestroys_.emplace_back(object);
}

void Destroy(Component* component) {
  if (!component || component->destroyRequested_) return;
  component->destroyRequested_ = true;
  component->gameObject().scene_->pendingComponentDestroys_.emplace_back(component);
}

}  // namespace engine
