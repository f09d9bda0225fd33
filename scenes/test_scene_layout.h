#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/vector3.h"
#include "scenes/sprite_layer.h"

namespace glacium {

/// The authored numbers of the ice-sheet level scene (`content/scenes/test-scene.json`): the
/// camera's framing points, the scenery pictures and colours, and the background templates'
/// layers by template name.
struct TestSceneLayout {
  float orthographicSize = 15.0f;
  /// World point the left framing puts at the bottom-left corner of the view.
  engine::Vector3 bottomLeftPosition;
  /// World point the right framing puts at the bottom-right corner.
  engine::Vector3 bottomRightPosition;
  /// Narrowest and widest stretch of world the view shows, whatever the window's shape.
  float minViewWidth = 0.0f;
  float maxViewWidth = 0.0f;
  /// Fraction of the view's height, from the top, that the ice sheet is kept out of.
  float topClearance = 0.0f;
  engine::Color backgroundColor;
  /// Stretched over the whole view; it travels with the camera.
  SpriteLayer sky;
  /// Its top edge is the sea surface; the water colour tints it.
  SpriteLayer sea;
  /// Tint of the bedrock drawn from the level's curve. The drawing is filled with this colour and
  /// tinted by it again, so it shows as its square: pick it lighter than the rock should look.
  engine::Color bedrockColor;
  /// The bedrock drawing's own curve: its lowest key is the deepest the drawing reaches, when
  /// that lies below the level start's floor.
  std::optional<engine::Curve> bedrockCurve;
  std::vector<SpriteLayer> parallaxLayers;
  std::map<std::string, std::vector<SpriteLayer>> backgrounds;
};

}  // namespace glacium
