/*
 * Steps through a list of levels and starts each through the game manager. Awake() settles which
 * object is live, and LoadLevel() records the position there, which in turn enables the keys in
 * Update().
 */
#include "devtools/greenlands_demo.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "play/game_manager.h"

namespace glacium {

engine::Ref<GreenlandsDemo> GreenlandsDemo::live;

GreenlandsDemo* GreenlandsDemo::instance() {
  return live.Get();
}

void GreenlandsDemo::LoadLevel(int index) {
  if (levelDetails.empty()) {
    engine::Log::Error("GREENLANDS DEMO: \"{0}\" has no levels to show", gameObject().name());
    return;
  }
  int count = static_cast<int>(levelDetails.size());
  // With three levels, 3 becomes 0 and -1 becomes 2. Stepping back from the idle index -1 passes
  // -2, which also gives 2.
  if (index >= count) index = 0;
  if (index < 0) index = count - 1;
  GameManager* manager = GameManager::Instance();
  if (!manager) {
    engine::Log::Error("GREENLANDS DEMO: level {0} not started: the scene holds no game manager",
                       levelDetails[index].id);
    return;
  }
  // Set only after both checks pass, so a failed start leaves the position as it was.
  if (GreenlandsDemo* cycler = instance()) cycler->levelIndex = index;
  manager->LoadScene(levelDetails[index]);
}

void GreenlandsDemo::LoadNextLevel() {
  LoadLevel(levelIndex + 1);
}

void GreenlandsDemo::LoadPreviousLevel() {
  LoadLevel(levelIndex - 1);
}

void GreenlandsDemo::Awake() {
  if (GreenlandsDemo* cycler = instance()) {
    // The later object never becomes live and keeps its own index at -1, so its Update() ignores
    // the keys.
    cycler->levelIndex = -1;
    return;
  }
  live = this;
  engine::SceneManager::DontDestroyOnLoad(gameObject());
}

void GreenlandsDemo::Update() {
  if (levelIndex == -1) return;
  if (engine::Input::GetKeyDown(PREVIOUS_KEY))
    LoadLevel(levelIndex - 1);
  else if (engine::Input::GetKeyDown(NEXT_KEY))
    LoadLevel(levelIndex + 1);
}

}  // namespace glacium
