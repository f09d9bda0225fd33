#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "simulation/height_lookup.h"
#include "simulation/ice_block.h"

namespace glacium {

/// The ice velocity along the flow line: a quadratic in x over grounded ice and a second quadratic
/// in the distance past the grounding line over floating ice. Its fitted state is process-wide and
/// carries over from step to step; `Reset` puts it back where a fresh process starts, which every
/// level start and sheet reset does so that no level inherits another's fit.
class IceVelocity {
 public:
  using Coefficients = std::array<float, 3>;

  /// The fitted profile as a value, for walks that evaluate it many times: a local copy stays in
  /// registers while the walk writes to the blocks. An unfitted branch evaluates as all zeros.
  struct Profile {
    float groundingLineX = 16.0f;
    Coefficients grounded{};
    Coefficients floating{};

    /// The standard profile; exactly 1 at and west of the divide.
    float Standard(float xPos) const {
      if (xPos <= 0.0f) return 1.0f;
      if (xPos < groundingLineX) return Quadratic(grounded, xPos);
      return Quadratic(floating, xPos - groundingLineX);
    }
    /// The Greenland profile; x west of the divide counts as 0.
    float Greenland(float xPos) const { return Quadratic(grounded, std::max(0.0f, xPos)); }
  };

  IceVelocity() = delete;

  /// Back to the state of a fresh process: grounding line at 16, both coefficient arrays absent.
  static void Reset();

  /// Fits the standard profile to `iceBlocks` (ordered from the divide seawards). Sets the
  /// grounding line and both coefficient arrays.
  static void CalCoefficients(std::span<const IceBlock> iceBlocks, float iceRheology,
                              float bedRheology, float wallRheology, const HeightLookup& siderock);
  /// Fits the Greenland profile: the grounding line only moves seawards, the floating
  /// coefficients are left alone. The rheology values and side rock take no part.
  static void CalCoefficientGreenland(std::span<const IceBlock> iceBlocks, float iceRheology,
                                      float bedRheology, float wallRheology,
                                      const HeightLookup& siderock, float slidingVelocity,
                                      float velocityAtGroundingLine);

  /// Velocity of the standard profile; exactly 1 at and west of the divide.
  static float GetVelocityAtXPos(float xPos) { return profile_.Standard(xPos); }
  /// Velocity of the Greenland profile; x west of the divide counts as 0.
  static float GetVelocityAtXPosGreenland(float xPos) { return profile_.Greenland(xPos); }
  static const Profile& CurrentProfile() { return profile_; }

  static float GroundingLineX() { return profile_.groundingLineX; }
  /// Absent until the first fit of either kind.
  static const std::optional<Coefficients>& GroundedCoefficients() { return groundedCoefficients_; }
  /// Absent until the first standard fit.
  static const std::optional<Coefficients>& FloatingCoefficients() { return floatingCoefficients_; }

 private:
  /// c0 + max(0, c1 d + c2 d²): the clamp keeps the velocity at or above c0.
  static float Quadratic(const Coefficients& c, float d) {
    return c[0] + std::max(0.0f, c[1] * d + c[2] * (d * d));
  }
  static void SetGrounded(const Coefficients& c);
  static void SetFloating(const Coefficients& c);

  static inline std::optional<Coefficients> groundedCoefficients_;
  static inline std::optional<Coefficients> floatingCoefficients_;
  // The grounding line and copies of the arrays, for evaluation.
  static inline Profile profile_{16.0f, {}, {}};
};

}  // namespace glacium
