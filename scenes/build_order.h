#pragma once

namespace glacium {

/// Registers every scene of the game with the engine, in build order. Call once at start-up.
void RegisterScenes();

}  // namespace glacium
