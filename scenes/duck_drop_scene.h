#pragma once

namespace engine {
class Scene;
}

namespace glacium {

/// The Zaza Vira mini-game: a side view of the Greenland ice surface with melt ponds in its dips,
/// each draining through a moulin shaft into the ice, a path the ducks walk, gates that score,
/// and the controls, laid out from `content/duckdrop.json`. It plays the level the carrier
/// brings, or the one the content names when opened directly.
class DuckDropScene {
 public:
  static constexpr const char* NAME = "DuckDrop";
  static constexpr const char* CONTENT_FILE = "duckdrop.json";
  /// Physics layer of the ducks; they meet triggers and pass through the ground and each other.
  static constexpr const char* DUCK_LAYER = "Duck";

  static void Build(engine::Scene& scene);
};

}  // namespace glacium
