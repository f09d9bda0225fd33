/*
 * Measures the sheet into one sample, setting its ice above floatation against the amount stored
 * at construction. A sampler has to live as long as its series, since a new one moves the zero of
 * the sea-level change.
 */
#include "instruments/sheet_sampler.h"

#include <cmath>

#include "simulation/sheet_measures.h"

namespace glacium {

namespace {

float AboveFloatation(const GlaciumSystem& system) {
  return SheetMeasures::VolumeAboveFloatation(system.iceBlocks, HeightLookup(system.bedrockCurve));
}

}  // namespace

SheetSampler::SheetSampler(const GlaciumSystem& system)
    : startAboveFloatation_(AboveFloatation(system)) {}

ScienceSeries::Sample SheetSampler::Take(const GlaciumSystem& system, float time) const {
  std::optional<float> line = SheetMeasures::GroundingLineX(system.iceBlocks);
  const float above = AboveFloatation(system);
  // Filled by position: all fields are floats, so a swapped pair would still compile.
  return {time,
          line ? *line : std::nanf(""),
          SheetMeasures::IceVolume(system.iceBlocks),
          above,
          SheetMeasures::SeaLevelChange(startAboveFloatation_, above),
          system.currentInputVolumeRate,
          system.currentMeltRate,
          system.currentSurfaceMeltRate};
}

}  // namespace glacium
