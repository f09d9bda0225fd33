#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/vector2.h"
#include "simulation/height_lookup.h"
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

  /// The thinnest berg drawn where the water is shallow; where not even this fits, none is.
  static constexpr float MIN_SHALLOW_THICKNESS = 0.3f;

  /// What a berg is drawn from: the stretch of sea it sits in and its drawn thickness.
  struct Body {
    float west = 0.0f;
    float east = 0.0f;
    float thickness = 0.0f;
    bool operator==(const Body&) const = default;
  };

  /// A seed that stays with a berg while it drifts: its block's id, or for a block without one
  /// its place counted from the seaward end, which only the domain end changes.
  static std::uint32_t Seed(const IceBlock& block, std::size_t index, std::size_t count);
  /// The berg of `block` in open water: between its walls, at least MIN_DRAWN_THICKNESS thick.
  static Body Afloat(const IceBlock& block);
  /// The berg of `block` kept in the water: where the bed under it rises, it moves to the deeper
  /// half or quarter of its stretch and thins, so that its keel, however it tilts and bobs, stays
  /// clear of `bedrock`. None where no part of the stretch has water for a thin berg.
  static std::optional<Body> InWater(const IceBlock& block, std::uint32_t seed,
                                     const HeightLookup& bedrock);
  /// Writes the outline of the berg `body` at `time` into `outline` (cleared first), counter-
  /// clockwise from the keel's west corner, in world units; sea level is y = 0. No point lies
  /// lower than its thickness and the bob below the sea.
  static void Outline(const Body& body, std::uint32_t seed, float time,
                      std::vector<engine::Vector2>& outline);
};

}  // namespace glacium
