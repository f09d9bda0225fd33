#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "play/level.h"

namespace glacium {

/// A small side view of a level drawn from its content: sky, sea, the bed's shape and, where the
/// level opens on a stored sheet, its ice. It tells levels apart on the map at a glance: a deep
/// trough, a backward slope or an island shows as what it is.
class LevelPreview {
 public:
  static constexpr int WIDTH = 320;
  static constexpr int HEIGHT = 180;

  /// The side view of an ice-sheet level; null for a level without a bed (quizzes, the
  /// mini-game), which keep their authored picture.
  static std::shared_ptr<engine::Sprite> For(const Level& level);
};

}  // namespace glacium
