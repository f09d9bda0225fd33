#include "play/scene_change.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

namespace glacium {

bool SceneChange::Leave(const std::string& scene, const std::string& who,
                        const std::function<void()>& leaving) {
  // Checked first, so a refused change leaves the music playing and no level waiting.
  if (engine::Engine::Current()->BuildIndexOf(scene) < 0) {
    engine::Log::Error("{0}: scene \"{1}\" is not in the build order", who, scene);
    return false;
  }
  if (leaving) leaving();
  engine::SceneManager::LoadScene(scene);
  return true;
}

}  // namespace glacium
