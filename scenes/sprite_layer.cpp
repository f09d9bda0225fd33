#include "scenes/sprite_layer.h"

#include "engine/core/game_object.h"
#include "engine/render/art_library.h"
#include "engine/render/sprite_renderer.h"

namespace glacium {

void SpriteLayer::ApplyTo(engine::GameObject& object, const char* sortingLayer) const {
  auto sprite = engine::ArtLibrary::LoadSprite(art, size, pixelsPerUnit, pivot);
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetColor(color);
  renderer->SetSortingLayerName(sortingLayer);
  renderer->SetSortingOrder(sortingOrder);
  renderer->SetSoft(soft);
  // Unscaled on purpose: the software renderer maps a stretched quad's texture unevenly.
  object.transform().SetLocalPosition(position);
}

}  // namespace glacium
