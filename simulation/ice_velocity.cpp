#include "simulation/ice_velocity.h"

#include "simulation/ice_constants.h"

namespace glacium {

namespace {

/// The blocks' side of the standard fit, gathered in one walk.
struct SheetMeans {
  float meanThickness = 0.0f;
  float meanElevation = 0.0f;
  float groundingThickness = 16.0f;
  /// Wall contact summed from the grounding block (the first block when none is grounded).
  float wallContact = 0.0f;
};

/// The height of a block's ice column that lies below the side rock, times its width.
float WallContact(const IceBlock& b, const HeightLookup& siderock) {
  float below = std::min(b.elevation, siderock(b.center)) - (b.elevation - b.thickness);
  return std::max(0.0f, below) * (b.eastWall - b.westWall);
}

}  // namespace

void IceVelocity::Reset() {
  groundedCoefficients_.reset();
  floatingCoefficients_.reset();
  profile_ = Profile{};
}

void IceVelocity::SetGrounded(const Coefficients& c) {
  groundedCoefficients_ = c;
  profile_.grounded = c;
}

void IceVelocity::SetFloating(const Coefficients& c) {
  floatingCoefficients_ = c;
  profile_.floating = c;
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
    // The sum restarts at every grounded block, so it ends up summed from the last one, in the
    // same order as a second walk from there would add it.
    float contact = WallContact(b, siderock);
    if (b.grounded) {
      // The last grounded block in list order decides, never west of x = 16.
      profile_.groundingLineX = std::max(16.0f, b.eastWall);
      sheet.groundingThickness = b.thickness;
      sheet.wallContact = contact;
    } else {
      sheet.wallContact += contact;
    }
  }
  float gl = profile_.groundingLineX;
  float c = std::min(1.0f, sheet.meanElevation * sheet.meanThickness * 100.0f / (gl * bedRheology));
  float front = gl + 1.0f;
  float frontThickness = sheet.groundingThickness;
  if (!iceBlocks.empty()) {
    front = std::max(gl + 1.0f, iceBlocks.back().eastWall);
    frontThickness = iceBlocks.back().thickness;
  }
  float wall = 1.0f + sheet.wallContact * wallRheology;
  float a0 = c + 0.5f;
  float rise = std::max(a0, a0 + sheet.groundingThickness / (iceRheology * bedRheology * wall));
  SetGrounded({a0, 0.0f, rise / (gl * gl)});
  const float ratio = ice::FLOAT_RATIO;
  float b1 = frontThickness * ratio / (wall * iceRheology);
  float b2 =
      (b1 - (sheet.groundingThickness + 0.001f) * ratio / (wall * iceRheology)) / (-2.0f * front);
  SetFloating({a0 + rise, b1, b2});
}

void IceVelocity::CalCoefficientGreenland(std::span<const IceBlock> iceBlocks, float, float, float,
                                          const HeightLookup&, float slidingVelocity,
                                          float velocityAtGroundingLine) {
  for (const IceBlock& b : iceBlocks) {
    if (b.grounded) profile_.groundingLineX = std::max(profile_.groundingLineX, b.eastWall);
  }
  float gl = profile_.groundingLineX;
  SetGrounded({slidingVelocity, 0.0f, velocityAtGroundingLine / (gl * gl)});
}

}  // namespace glacium
