/*
 * Forwards static scene calls to whichever engine is current at that moment, holding no state
 * itself. Calls that need an engine go through one accessor, which logs and aborts when there is
 * none.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/log.h"

namespace engine {

namespace {
Engine& Running() {
  // Every caller runs inside a frame, so an engine exists; a missing one is a wiring fault.
  Engine* engine = Engine::Current();
  if (!engine) {
    Log::Error("SceneManager used with no engine running");
    std::abort();
  }
  return *engine;
}
}  // namespace

bool SceneManager::LoadScene(const std::string& name) {
  return Running().RequestSceneLoad(name);
}

bool SceneManager::LoadScene(int buildIndex) {
  return Running().RequestSceneLoad(buildIndex);
}

Scene& SceneManager::GetActiveScene() {
  return Running().activeScene();
}

int SceneManager::sceneCountInBuildSettings() {
  return Running().sceneCountInBuildSettings();
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
  Running().DontDestroyOnLoad(object);
}

int SceneManager::AddSceneLoadedListener(Engine::SceneLoadedListener listener) {
  return Running().AddSceneLoadedListener(std::move(listener));
}

void SceneManager::RemoveSceneLoadedListener(int id) {
  // Does nothing when no engine is current, so an owner may still unregister after the engine is
  // gone, where `Running` would abort.
  if (Engine* engine = Engine::Current()) engine->RemoveSceneLoadedListener(id);
}

}  // namespace engine
