#include "scenes/templates.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "scenes/scene_layers.h"

namespace glacium {

engine::Template Templates::Background(const std::string& name,
                                       const std::vector<SpriteLayer>& layers) {
  return engine::Template(name, [layers](engine::GameObject& root) {
    for (const SpriteLayer& layer : layers) {
      engine::GameObject* child = root.scene().CreateGameObject(layer.name);
      child->transform().SetParent(&root.transform(), false);
      layer.ApplyTo(*child, SceneLayers::BACKGROUND);
    }
  });
}

}  // namespace glacium
