#pragma once

#include "engine/core/color.h"

namespace engine {

/// How colours look to players with the two common red-green colour-vision deficiencies, and
/// how far apart two colours are to the eye. Colours are sRGB with channels in 0..1; alpha is
/// kept as it is and plays no part in the differences.
class ColourVision {
 public:
  /// The deficiencies simulated: no long-wave (red) cones, or no medium-wave (green) cones.
  enum class Deficiency { PROTANOPIA, DEUTERANOPIA };

  /// A colour in CIE L*a*b* (D65 white): lightness 0..100 and two opponent axes.
  struct Lab {
    float l = 0;
    float a = 0;
    float b = 0;
  };

  /// `colour` as a player with `deficiency` sees it (full severity), channels clamped to 0..1.
  static Color Simulate(Color colour, Deficiency deficiency);
  /// Relative luminance of `colour`, 0 for black to 1 for white.
  static float Luminance(Color colour);
  /// Luminance contrast ratio of two colours, 1 (equal) to 21 (black on white).
  static float ContrastRatio(Color first, Color second);
  /// `colour` in L*a*b*.
  static Lab ToLab(Color colour);
  /// The CIEDE2000 colour difference; about 2 is just noticeable side by side.
  static float DeltaE2000(Lab first, Lab second);
  /// The CIEDE2000 difference of two sRGB colours.
  static float DeltaE2000(Color first, Color second);
  /// The display name of `deficiency`, lower case ("protanopia").
  static const char* Name(Deficiency deficiency);
};

}  // namespace engine
