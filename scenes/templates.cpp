#include "scenes/templates.h"

#include "creatures/penguin_animation_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/art_library.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/scene_layers.h"

namespace glacium {

namespace {
constexpr float SKIN_SIZE = 1.0f;
constexpr float SKIN_PIXELS_PER_UNIT = 96.0f;
// The body sits around the middle of the figure, which stands on its pivot.
constexpr float SKIN_COLLIDER_RADIUS = 0.35f;
}  // namespace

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

engine::Template Templates::Skin(const std::string& name, const std::string& art,
                                 engine::Vector2 pivot) {
  return engine::Template(name, [art, pivot](engine::GameObject& object) {
    SceneLayers::Register();
    object.SetLayer(engine::LayerMask::NameToLayer(SceneLayers::PENGUIN));
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(
        engine::ArtLibrary::LoadSprite(art, {SKIN_SIZE, SKIN_SIZE}, SKIN_PIXELS_PER_UNIT, pivot));
    renderer->SetSortingLayerName(SceneLayers::CREATURES);
    auto* collider = object.AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(SKIN_COLLIDER_RADIUS);
    collider->SetOffset({0.0f, (0.5f - pivot.y) * SKIN_SIZE});
    object.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
    object.AddComponent<PenguinAnimationController>();
  });
}

}  // namespace glacium
