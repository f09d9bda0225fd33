#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace engine {
class GameObject;
}

namespace glacium {

/// One authored picture of the scenery: art fitted into a world-size box (keeping its
/// proportions), placed by its pivot, with a tint and, for background layers, how much of the
/// camera's movement it follows.
struct SpriteLayer {
  std::string name;
  std::string art;
  engine::Vector3 position;
  engine::Vector2 size{1.0f, 1.0f};
  /// Fraction of the picture, from the bottom-left, that sits on `position`.
  engine::Vector2 pivot{0.5f, 0.5f};
  /// Pixels the art is drawn at per world unit; big soft pictures need few.
  float pixelsPerUnit = 24.0f;
  float speedX = 0.0f;
  float speedY = 0.0f;
  int sortingOrder = 0;
  engine::Color color;
  /// A soft, distant picture (sky, clouds, far mountains): held at half its shown size.
  bool soft = false;

  /// Places `object` and gives it a sprite renderer with the picture on `sortingLayer`.
  void ApplyTo(engine::GameObject& object, const char* sortingLayer) const;
};

}  // namespace glacium
