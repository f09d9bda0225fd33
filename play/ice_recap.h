#pragma once

#include <optional>
#include <string>
#include <vector>

#include "simulation/glacium_system.h"

namespace glacium {

/// What the ice did during a level, told in words and friendly units for the result card: the
/// shelf's length, the grounding line and the sea level at the end against the start.
class IceRecap {
 public:
  /// The model's own figures of a sheet at one moment, in world units.
  struct Figures {
    /// None when the ice does not reach the sea (or is all floating).
    std::optional<float> groundingLineX;
    /// The floating ice joined to the grounding line, from it to the shelf's front.
    float shelfLength = 0.0f;
    float volumeAboveFloatation = 0.0f;
  };

  /// Changes smaller than these read as "stayed about the same".
  static constexpr float STEADY_KM = 0.1f;
  static constexpr float STEADY_MM = 1.0f;

  static Figures Measure(const GlaciumSystem& system);
  /// One line for the shelf (left out when there was none at either end), one for the grounding
  /// line (left out when the ice reached the sea at neither end) and one for the sea, in the
  /// current language.
  static std::vector<std::string> Lines(const Figures& start, const Figures& end);

 private:
  static std::optional<std::string> ShelfLine(const Figures& start, const Figures& end);
  static std::optional<std::string> GroundingLineLine(const Figures& start, const Figures& end);
  static std::string SeaLine(const Figures& start, const Figures& end);
};

}  // namespace glacium
