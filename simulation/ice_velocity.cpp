#include "simulation/ice_velocity.h"

#include "simulation/glacium_system.h"

namespace glacium {

namespace {

/// The blocks' side of the standard fit, gathered in one walk.
struct SheetMeans {
  float meanThickness = 0.0f;
  float meanElevation = 0.0f;
  std::size_t groundingIndex = 0;
  float groundingThickness = 16.0f;
};

float WallContact(std::span<const IceBlock> blocks, std::size_t from,
                  const HeightLookup& siderock) {
  float sum = 0.0f;
  for (std::size_t i = from; i < blocks.size(); ++i) {
    const IceBlock& b = blocks[i];
    float below = std::min(b.elevation, siderock(b.center)) - (b.elevation - b.thickness);
    sum += std::max(0.0f, below) * (b.eastWall - b.westWall);
  }
  return sum;
}

}  // namespace

void IceVelocity::SetGrounded(const Coefficients& c) {
  groundedCoefficients_ = c;
  grounded_ = c;
}

void IceVelocity::SetFloating(const Coefficients& c) {
  floatingCoefficients_ = c;
  floating_ = c;
}

void IceVelocity::CalCoefficients(std::span<const IceBlock> iceBlocks, float iceRheology,
                                  float bedRheology, float wallRheology,
                                  const HeightLookup& siderock) {
  SheetMeans sheet;
  for (std::size_t i = 0; i < iceBlocks.size(); ++i) {
    const IceBlock& b = iceBlocks[i];
    float n = float(i);
    sheet.meanThickness = (sheet.meanThickness * n + b.thickness) / (n + 1.0f);
    sheet.meanElevation = (sheet.meanElevation * n + b.elevation) / (n + 1.0f);
    if (b.grounded) {
      // The last grounded block in list order decides, never west of x = 16.
      groundingLineX_ = std::max(16.0f, b.eastWall);
      sheet.groundingIndex = i;
      sheet.groundingThickness = b.thickness;
    }
  }
  float gl = groundingLineX_;
  float c = std::min(1.0f, sheet.meanElevation * sheet.meanThickness * 100.0f / (gl * bedRheology));
  float contact = WallContact(iceBlocks, sheet.groundingIndex, siderock);
  float front = gl + 1.0f;
  float frontThickness = sheet.groundingThickness;
  if (!iceBlocks.empty()) {
    front = std::max(gl + 1.0f, iceBlocks.back().eastWall);
    frontThickness = iceBlocks.back().thickness;
  }
  float wall = 1.0f + contact * wallRheology;
  float a0 = c + 0.5f;
  float rise = std::max(a0, a0 + sheet.groundingThickness / (iceRheology * bedRheology * wall));
  SetGrounded({a0, 0.0f, rise / (gl * gl)});
  const float ratio = GlaciumSystem::FLOAT_RATIO;
  float b1 = frontThickness * ratio / (wall * iceRheology);
  float b2 =
      (b1 - (sheet.groundingThickness + 0.001f) * ratio / (wall * iceRheology)) / (-2.0f * front);
  SetFloating({a0 + rise, b1, b2});
}

void IceVelocity::CalCoefficientGreenland(std::span<const IceBlock> iceBlocks, float, float, float,
                                          const HeightLookup&, float slidingVelocity,
                                          float velocityAtGroundingLine) {
  for (const IceBlock& b : iceBlocks) {
    if (b.grounded) groundingLineX_ = std::max(groundingLineX_, b.eastWall);
  }
  float gl = groundingLineX_;
  SetGrounded({slidingVelocity, 0.0f, velocityAtGroundingLine / (gl * gl)});
}

}  // namespace glacium
