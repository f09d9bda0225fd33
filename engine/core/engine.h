#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/subsystem.h"

namespace engine {

class GameObject;

/// The frame loop and the loaded scenes. One engine exists at a time; `SceneManager` and the
/// other static facades reach it through `Current()`.
class Engine {
 public:
  using SceneBuilder = std::function<void(Scene&)>;
  using SceneLoadedListener = std::function<void(Scene&)>;

  /// Fixed steps run in one frame at most; time beyond them is dropped so a slow frame cannot
  /// snowball.
  static constexpr int MAX_FIXED_STEPS_PER_FRAME = 5;
  /// Length of every game frame the runtime runs, whatever the display's rate, so the game's
  /// per-frame rules play alike on every machine.
  static constexpr double GAME_FRAME_SECONDS = 1.0 / 60.0;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The running engine, or null.
  static Engine* Current() { return current_; }

  /// Adds a scene at the end of the build order.
  void RegisterScene(std::string name, SceneBuilder builder);
  int sceneCountInBuildSettings() const { return int(registry_.size()); }
  /// Build index of a registered scene, or -1.
  int BuildIndexOf(const std::string& name) const;
  /// Name of the scene at a build index, or empty.
  std::string SceneNameAt(int buildIndex) const;

  /// Asks for a scene to replace the loaded ones at the end of this frame. False (and one log
  /// line) when no such scene is registered.
  bool RequestSceneLoad(const std::string& name);
  bool RequestSceneLoad(int buildIndex);
  /// Loads a scene right away (start-up, tools and tests; inside a frame use the request).
  bool LoadSceneNow(const std::string& name);

  Scene& activeScene() { return *active_; }
  /// Holds the objects kept across loads.
  Scene& persistentScene() { return *persistent_; }
  std::array<Scene*, 2> loadedScenes() { return {active_.get(), persistent_.get()}; }
  /// Keeps a root object (and its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  /// Listeners run after every object of a newly loaded scene exists and before any starts.
  int AddSceneLoadedListener(SceneLoadedListener listener);
  void RemoveSceneLoadedListener(int id);

  /// Adds a frame-loop part; parts run in the order added.
  void AddSubsystem(std::unique_ptr<Subsystem> subsystem);
  template <typename T>
  T* GetSubsystem() const {
    for (const auto& s : subsystems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  /// Runs one frame of `seconds` of real time, in the frame order of the engine. With `draw`
  /// false the frame's picture is not drawn (a game frame between two drawn ones).
  void RunFrame(double seconds, bool draw = true);
  /// Starts what waits to start, then runs `steps` fixed steps (tools and tests).
  void RunFixedSteps(int steps);

  RoutineScheduler& routines() { return routines_; }

 private:
  struct RegisteredScene {
    std::string name;
    SceneBuilder builder;
  };
  void RunStarts();
  void FixedStep();
  void ForEachLiveComponent(const std::function<void(Component&)>& hook);
  void FlushDestroyed();
  void LoadScene(int buildIndex);

  static inline Engine* current_ = nullptr;

  std::vector<RegisteredScene> registry_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::pair<int, SceneLoadedListener>> sceneLoadedListeners_;
  int nextListenerId_ = 1;
  std::optional<int> pendingLoad_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  RoutineScheduler routines_;
  double accumulator_ = 0.0;
};

}  // namespace engine
