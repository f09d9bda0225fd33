#pragma once

namespace engine {
class Engine;
}

namespace glacium {

/// The scene the game opens on.
inline constexpr const char* FIRST_SCENE = "Intro";

/// Registers every scene of the game with the engine, in build order. Call once at start-up.
void RegisterScenes(engine::Engine& engine);

}  // namespace glacium
