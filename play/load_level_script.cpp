#include "play/load_level_script.h"

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "play/game_manager.h"

namespace glacium {

LoadLevelScript* LoadLevelScript::Find() {
  engine::Engine* running = engine::Engine::Current();
  if (!running) return nullptr;
  // Not `GameObject::Find`: that skips objects waiting to be destroyed, and the carrier waits
  // so through the whole first frame of the new scene.
  for (engine::Scene* scene : running->loadedScenes())
    for (const auto& object : scene->objects())
      if (object->name() == CARRIER_NAME && object->activeInHierarchy())
        if (auto* carrier = object->GetComponent<LoadLevelScript>()) return carrier;
  return nullptr;
}

void LoadLevelScript::Awake() {
  engine::SceneManager::DontDestroyOnLoad(gameObject());
  listenerId =
      engine::SceneManager::AddSceneLoadedListener([this](engine::Scene&) { OnSceneLoaded(); });
}

void LoadLevelScript::OnDestroy() {
  if (listenerId) engine::SceneManager::RemoveSceneLoadedListener(listenerId);
  listenerId = 0;
}

void LoadLevelScript::OnSceneLoaded() {
  // One hand-over only, even if another load follows before the end of the frame.
  engine::SceneManager::RemoveSceneLoadedListener(listenerId);
  listenerId = 0;
  if (GameManager* manager = GameManager::Instance()) manager->SetLevelDetails(levelDetails);
  engine::Destroy(&gameObject());
}

}  // namespace glacium
