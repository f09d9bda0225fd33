#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "scenes/sprite_layer.h"

namespace glacium {

/// The authored content of the Zaza Vira scene (`content/duckdrop.json`): the ice surface with
/// its melt ponds and their moulins, the ducks' path, the goals and the director's numbers.
struct DuckDropLayout {
  /// One melt pond: a dip in the surface centred at `x`, its moulin's shaft from the dip's bottom.
  struct Pond {
    float x = 0.0f;
    float width = 4.0f;
    float depth = 1.5f;
    float minTempThreshold = 0.5f;
    float fillRate = 0.1f;
    float drainRate = 0.1f;
    float closingTemperature = 0.3f;
    float splineMovementSpeed = 1.0f;
    /// Shaft points after the dip's bottom, relative to it, joined by smooth segments.
    std::vector<engine::Vector3> shaft;
  };
  /// One goal: a gate standing on the surface at `x`, or, with `y`, anywhere (a gate across a
  /// moulin's shaft counts the ducks that fall through it).
  struct Goal {
    float x = 0.0f;
    std::optional<float> y;
    engine::Vector2 size{1.6f, 2.2f};
    float activeTime = 5.0f;
    std::int32_t pointValue = 5;
  };

  /// The level played when the scene is opened without one from the map.
  std::int32_t level = 0;
  float orthographicSize = 9.0f;
  engine::Vector2 cameraPosition;
  /// Narrowest and widest stretch of world the view shows, whatever the window's shape (0: no
  /// bound): a tall window still sees every moulin and gate, a very wide one no end of scenery.
  float minViewWidth = 0.0f;
  float maxViewWidth = 0.0f;
  engine::Color backgroundColor{0.55f, 0.75f, 0.95f};
  /// Pictures behind the ice, back to front.
  std::vector<SpriteLayer> scenery;
  /// Height of the flat ice surface and where it starts and ends; the ice reaches down to
  /// `iceBottom`.
  float surfaceHeight = 0.0f;
  float surfaceLeft = -20.0f;
  float surfaceRight = 17.0f;
  float iceBottom = -10.0f;
  /// The ducks' path, point to point; its end must lie past the end of the surface.
  std::vector<engine::Vector3> path;
  std::vector<Pond> ponds;
  std::vector<Goal> goals;
  std::int32_t maxDuckCount = 6;
  std::int32_t moveDelay = 1500;
  float timeLimit = 60.0f;
};

}  // namespace glacium
