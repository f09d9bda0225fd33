#pragma once

#include <optional>
#include <vector>

#include "simulation/height_lookup.h"
#include "simulation/ice_block.h"

namespace glacium {

/// What a classroom measures on the sheet, read from the blocks alone. The side view is one unit
/// wide, so areas of the view are volumes per unit of width; all lengths are world units.
class SheetMeasures {
 public:
  /// Width of the ocean that meltwater spreads over, in world units: the sea-level change is the
  /// water from lost ice divided by it.
  static constexpr float OCEAN_WIDTH = 1000.0f;

  /// What the thickness probe shows at one x.
  struct ProbeReading {
    float thickness = 0.0f;
    /// Height of the ice surface above sea level.
    float surface = 0.0f;
    bool grounded = false;
  };

  /// The east wall of the first grounded block, seawards from the divide, that the sea reaches
  /// next to it (floating ice or open water); none when the sheet is all grounded, all floating,
  /// ends on land or is shorter than two blocks. Ice that ends on land has no grounding line.
  static std::optional<float> GroundingLineX(const std::vector<IceBlock>& iceBlocks);
  /// Thickness times width summed over the sheet; calved bergs have left it and do not count.
  static float IceVolume(const std::vector<IceBlock>& iceBlocks);
  /// The part of the grounded ice that would raise the sea if it melted: ice above the
  /// thickness that would just float on its bed (floating ice already displaces its weight).
  static float VolumeAboveFloatation(const std::vector<IceBlock>& iceBlocks,
                                     const HeightLookup& bedrock);
  /// Sea-level change since the start: the water of the lost ice above floatation (ice is
  /// 1 - FLOAT_RATIO as heavy as water) spread over `OCEAN_WIDTH`. Positive when the sea rises.
  static float SeaLevelChange(float volumeAboveFloatationAtStart, float volumeAboveFloatationNow);
  /// The block whose walls hold `x` (west wall included, east wall not); none over open water.
  static std::optional<ProbeReading> Probe(const std::vector<IceBlock>& iceBlocks, float x);
};

}  // namespace glacium
