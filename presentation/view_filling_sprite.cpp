#include "presentation/view_filling_sprite.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace glacium {

void ViewFillingSprite::LateUpdate() {
  engine::Transform* parent = transform().parent();
  engine::Camera* camera = parent ? parent->gameObject().GetComponent<engine::Camera>() : nullptr;
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (!camera || !renderer || size.x <= 0.0f || size.y <= 0.0f) return;
  const float viewHeight = 2.0f * camera->orthographicSize();
  const float viewWidth = viewHeight * camera->aspect();
  const float scale = std::max({1.0f, viewWidth / size.x, viewHeight / size.y});
  if (scale == scale_) return;
  scale_ = scale;
  // Fewer pixels per unit as it grows: the same texture size, so no more memory.
  renderer->SetSprite(
      engine::ArtLibrary::LoadSprite(art, {size.x * scale, size.y * scale}, pixelsPerUnit / scale));
}

}  // namespace glacium
