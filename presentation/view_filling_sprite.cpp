/*
 * Each frame compares the camera's view with the authored size, reloads the art at a new scale
 * when that ratio changes, then cuts out the rectangle of texture pixels in view. `whole_` holds
 * the full picture and `shown_` the last rectangle cut from it, so a frame in which neither
 * changes builds no new sprite.
 */
#include "presentation/view_filling_sprite.h"

#include <algorithm>
#include <cmath>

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
  // The larger ratio wins so both directions are covered, and 1 is the floor. A 20 by 10 picture
  // in a 24 by 10 view gives 1.2: it is loaded as 24 by 12 at pixelsPerUnit / 1.2.
  const float scale = std::max({1.0f, viewWidth / size.x, viewHeight / size.y});
  if (scale != scale_ || !whole_) {
    scale_ = scale;
    // Fewer pixels per unit as it grows: the same texture size, so no more memory.
    whole_ = engine::ArtLibrary::LoadSprite(art, {size.x * scale, size.y * scale},
                                            pixelsPerUnit / scale, pivot);
    // Forgetting the old part makes the new picture get cut even where its rectangle has the same
    // numbers.
    shown_ = {};
  }
  engine::Sprite::Rect part = PartInView({viewWidth, viewHeight});
  if (renderer->sprite() && part.x == shown_.x && part.y == shown_.y &&
      part.width == shown_.width && part.height == shown_.height)
    return;
  shown_ = part;
  // The part keeps its place: the pivot is where the whole picture's pivot falls in it.
  const engine::Sprite::Rect all = whole_->rect();
  const engine::Vector2 origin{all.width * pivot.x, all.height * pivot.y};
  // The result may lie outside 0 to 1. With the origin at pixel 240, a part starting at 100 and
  // 200 wide gets (240 - 100) / 200 = 0.7.
  const engine::Vector2 partPivot{(origin.x - part.x) / part.width,
                                  (origin.y - part.y) / part.height};
  renderer->SetSprite(
      engine::Sprite::Create(whole_->texture(), part, partPivot, whole_->pixelsPerUnit()));
}

engine::Sprite::Rect ViewFillingSprite::PartInView(engine::Vector2 viewSize) const {
  const engine::Sprite::Rect all = whole_->rect();
  const float ppu = whole_->pixelsPerUnit();
  // The view's edges in texture pixels from the picture's bottom-left corner.
  const engine::Vector3 at = transform().localPosition();
  const engine::Vector2 corner{at.x - pivot.x * all.width / ppu, at.y - pivot.y * all.height / ppu};
  // Low edges round down and high edges round up, so a partly visible pixel is kept; clamping
  // holds the part inside the texture.
  auto edge = [&](float view, float low, float limit, bool up) {
    float pixels = (view - low) * ppu;
    return std::clamp(up ? std::ceil(pixels) : std::floor(pixels), 0.0f, limit);
  };
  const float left = edge(-viewSize.x * 0.5f, corner.x, all.width, false);
  const float right = edge(viewSize.x * 0.5f, corner.x, all.width, true);
  const float bottom = edge(-viewSize.y * 0.5f, corner.y, all.height, false);
  const float top = edge(viewSize.y * 0.5f, corner.y, all.height, true);
  // An empty part would also make the caller divide by zero when it works out the pivot.
  if (right <= left || top <= bottom) return all;
  return {left, bottom, right - left, top - bottom};
}

}  // namespace glacium
