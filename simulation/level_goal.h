#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glacium {

/// The science aim of one level: one figure of the model kept inside a band for a number of
/// seconds in total. A band with both ends asks for steering rather than holding one slider at
/// its end, which carries the figure through the band and out the other side.
struct LevelGoal {
  enum class Kind {
    /// Where the ice lifts off its bed, in world x.
    GROUNDING_LINE,
    /// The seaward end of the floating ice, in world x.
    SHELF_FRONT,
    /// The sheet's ice volume, in the model's square units.
    ICE_VOLUME,
    /// The sea-level change since the level started, in world units.
    SEA_LEVEL,
    /// The ice ends on land: it has neither a grounding line nor floating ice. No band.
    ICE_ON_LAND,
  };

  /// Text key of the sentence that states the goal ("level.1.goal").
  std::string text;
  Kind kind = Kind::GROUNDING_LINE;
  /// The band the figure must keep to; an absent end is open. ICE_ON_LAND has neither.
  std::optional<float> min;
  std::optional<float> max;
  /// Seconds of play, counted together, that the figure must spend in the band.
  float seconds = 0.0f;

  /// Whether the band's ends are places on the flow line, which the scene marks with flags.
  bool MarksPlaces() const { return kind == Kind::GROUNDING_LINE || kind == Kind::SHELF_FRONT; }

  /// The name a level file uses ("groundingLine"); none for a name that is not one.
  static std::optional<Kind> KindNamed(std::string_view name);
  static std::string_view NameOf(Kind kind);
};

}  // namespace glacium
