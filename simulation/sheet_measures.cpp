/*
 * Turns the list of blocks, ordered from the divide seawards, into single figures by walking it
 * afresh on every call. Nothing is stored between calls, so the caller keeps the starting volume
 * that SeaLevelChange compares with.
 */
#include "simulation/sheet_measures.h"

#include <algorithm>

#include "simulation/ice_constants.h"

namespace glacium {

std::optional<float> SheetMeasures::GroundingLineX(const std::vector<IceBlock>& iceBlocks) {
  // Adding to i, rather than subtracting from the unsigned size, keeps an empty list from wrapping
  // round.
  for (std::size_t i = 0; i + 1 < iceBlocks.size(); ++i) {
    if (iceBlocks[i].grounded && iceBlocks[i + 1].OpenToSea()) return iceBlocks[i].eastWall;
  }
  return std::nullopt;
}

float SheetMeasures::IceVolume(const std::vector<IceBlock>& iceBlocks) {
  float volume = 0.0f;
  for (const IceBlock& block : iceBlocks) {
    if (!block.isBerg) volume += block.thickness * (block.eastWall - block.westWall);
  }
  return volume;
}

float SheetMeasures::VolumeAboveFloatation(const std::vector<IceBlock>& iceBlocks,
                                           const HeightLookup& bedrock) {
  constexpr float iceToWater = 1.0f - ice::FLOAT_RATIO;
  float volume = 0.0f;
  for (const IceBlock& block : iceBlocks) {
    if (block.isBerg || !block.grounded) continue;
    float depth = std::max(0.0f, -bedrock(block.center));
    // Were FLOAT_RATIO 0.1, a depth of 9 would float ice 10 thick, so a block 12 thick and 5 wide
    // adds 10. On land the depth is 0 and the whole block counts.
    float floatingThickness = depth / iceToWater;
    volume +=
        std::max(0.0f, block.thickness - floatingThickness) * (block.eastWall - block.westWall);
  }
  return volume;
}

float SheetMeasures::SeaLevelChange(float volumeAboveFloatationAtStart,
                                    float volumeAboveFloatationNow) {
  constexpr float iceToWater = 1.0f - ice::FLOAT_RATIO;
  return (volumeAboveFloatationAtStart - volumeAboveFloatationNow) * iceToWater / OCEAN_WIDTH;
}

std::optional<SheetMeasures::ProbeReading> SheetMeasures::Probe(
    const std::vector<IceBlock>& iceBlocks, float x) {
  for (const IceBlock& block : iceBlocks) {
    if (block.westWall <= x && x < block.eastWall && block.thickness > 0.0f)
      return ProbeReading{block.thickness, block.elevation, block.grounded};
  }
  return std::nullopt;
}

}  // namespace glacium
