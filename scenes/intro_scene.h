#pragma once

namespace engine {
class Scene;
}

namespace glacium {

/// The title card the game opens on: the ice sheet meeting the sea, and the game's name.
void BuildIntroScene(engine::Scene& scene);

}  // namespace glacium
