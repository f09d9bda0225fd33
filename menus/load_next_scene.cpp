#include "menus/load_next_scene.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"

namespace glacium {

void LoadNextScene::Start() {
  startTime = engine::Time::time();
}

void LoadNextScene::Update() {
  float now = engine::Time::time();
  if (engine::Application::isShowingSplashScreen()) startTime = now;
  if (now - startTime <= loadDelayInSeconds) return;
  const std::string& active = engine::SceneManager::GetActiveScene().name();
  int next = engine::Engine::Current()->BuildIndexOf(active) + 1;
  if (next <= 0 || next >= engine::SceneManager::sceneCountInBuildSettings()) {
    // Asked again every frame, this would fill the log; once is enough to find the fault.
    engine::Log::Error("LOAD NEXT SCENE: no scene follows \"{0}\" in the build order", active);
    SetEnabled(false);
    return;
  }
  engine::SceneManager::LoadScene(next);
}

}  // namespace glacium
