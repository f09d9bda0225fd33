#pragma once

#include <string>

#include "engine/core/engine.h"

namespace engine {

class GameObject;
class Scene;

/// The scene calls of the running engine, by name or build index.
class SceneManager {
 public:
  /// Replaces the loaded scenes with `name` at the end of the frame; false if unknown.
  static bool LoadScene(const std::string& name);
  static bool LoadScene(int buildIndex);
  static Scene& GetActiveScene();
  static int sceneCountInBuildSettings();
  /// Keeps the object's root alive across scene loads.
  static void DontDestroyOnLoad(GameObject& object);
  /// Runs after every object of a newly loaded scene exists, before any starts. Returns an id.
  static int AddSceneLoadedListener(Engine::SceneLoadedListener listener);
  static void RemoveSceneLoadedListener(int id);
};

}  // namespace engine
