#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/vector2.h"
#include "simulation/ice_block.h"

namespace glacium {

/// The outline of one calved berg as it floats: the width and thickness of its block, an
/// irregular top of its own, most of its body below the waterline, and a slow tilt and bob.
class BergShape {
 public:
  /// Points along the top edge, between the two top corners.
  static constexpr int TOP_POINTS = 5;
  /// Points in every outline: two keel corners, two side points each side, and the top.
  static constexpr int OUTLINE_POINTS = 6 + TOP_POINTS;
  /// Bergs thinner than this are drawn this thick, so a child can see one that is about to melt.
  static constexpr float MIN_DRAWN_THICKNESS = 1.5f;

  /// A seed that stays with a berg while it drifts: its block's id, or for a block without one
  /// its place counted from the seaward end, which only the domain end changes.
  static std::uint32_t Seed(const IceBlock& block, std::size_t index, std::size_t count);
  /// Writes the outline of `block`'s berg at `time` into `outline` (cleared first), counter-
  /// clockwise from the keel's west corner, in world units; sea level is y = 0.
  static void Outline(const IceBlock& block, std::uint32_t seed, float time,
                      std::vector<engine::Vector2>& outline);
};

}  // namespace glacium
