/*
 * Builds live objects from templates. The new object is placed before its builder runs, so
 * components added there already see the final transform.
 */
#include "engine/core/template.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"

namespace engine {

Template::Template(std::string name, Builder builder, Vector3 position, float rotation,
                   Vector3 scale)
    : name_(std::move(name)),
      builder_(std::move(builder)),
      position_(position),
      rotation_(rotation),
      scale_(scale) {}

GameObject* Instantiate(const Template& source, Vector3 position, float rotation,
                        Transform* parent) {
  if (!source.valid()) {
    Log::Error("Instantiate called with an empty template");
    return nullptr;
  }
  Scene& scene = parent ? parent->gameObject().scene() : SceneManager::GetActiveScene();
  // Opens a build bracket that `EndBuild` must close; the early return for an empty template
  // therefore comes before it.
  scene.BeginBuild();
  GameObject* object = scene.CreateGameObject(source.name());
  object->transform().SetLocalScale(source.scale());
  if (parent) object->transform().SetParent(parent, false);
  // World values go in after parenting, because the setters convert them using the parent current
  // at that time.
  object->transform().SetPosition(position);
  object->transform().SetRotation(rotation);
  source.Build(*object);
  scene.EndBuild();
  return object;
}

GameObject* Instantiate(const Template& source) {
  return Instantiate(source, source.position(), source.rotation());
}

}  // namespace engine
