#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "play/level.h"

namespace glacium {

/// A cycler a teacher uses to show levels one after another. The first one made becomes the
/// live instance and survives scene loads; a later one (the scene that holds it loaded again)
/// stops the live one's cycling and stays idle. Once a level has been started through it, A
/// starts the previous level of the list and S the next, wrapping at both ends.
class GreenlandsDemo : public engine::Component {
 public:
  static constexpr const char* PREVIOUS_KEY = "A";
  static constexpr const char* NEXT_KEY = "S";

  /// The levels it cycles through; needs at least one.
  std::vector<Level> levelDetails;
  /// Position of the level last started through it; -1 while not cycling.
  int levelIndex = -1;

  /// The live cycler, or null.
  static GreenlandsDemo* instance();

  /// Wraps `index` into the list (at or past the end gives 0, below 0 the last), makes it the
  /// live cycler's `levelIndex` and starts that level through the game manager. An empty list
  /// or a missing game manager is logged and nothing starts.
  void LoadLevel(int index);
  /// `LoadLevel(levelIndex + 1)`; from -1 the first level.
  void LoadNextLevel();
  /// `LoadLevel(levelIndex - 1)`; from -1 the last level.
  void LoadPreviousLevel();

  /// Claims the instance, or resets the live one's `levelIndex` to -1.
  void Awake() override;
  /// While cycling, A goes back one level; otherwise S goes on one.
  void Update() override;

 private:
  static engine::Ref<GreenlandsDemo> live;
};

}  // namespace glacium
