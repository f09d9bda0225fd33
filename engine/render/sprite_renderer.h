#pragma once

#include <memory>
#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite at its object's transform, tinted by `color`, drawn in the order of its sorting
/// layer, then its order in that layer.
class SpriteRenderer : public Component {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  bool flipX_ = false;
};

}  // namespace engine
