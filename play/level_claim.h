#pragma once

#include <optional>
#include <string_view>

namespace glacium {

/// What a level's text promises the model shows: move one control to one end of its slider and
/// the measure responds. Kept beside the level so a test can run the model and hold the text to
/// it.
struct LevelClaim {
  enum class Control { INPUT_VOLUME, MELT_RATE, SURFACE_MELT_RATE };
  /// Which end of the slider the control is held at.
  enum class Direction { UP, DOWN };
  enum class Measure {
    /// The floating ice grows well beyond what the default rates keep.
    SHELF_GROWS,
    /// Most of the floating ice of the opening sheet is gone.
    SHELF_BREAKS_UP,
    /// The grounding line ends well landward of where the default rates keep it.
    GROUNDING_LINE_RETREATS,
    /// Pushed for a while and then set back, the grounding line stays well landward.
    GROUNDING_LINE_STAYS_BACK,
    /// Ice grounds again seawards of floating ice.
    ICE_RISE,
    /// The ice grounded seawards of floating ice in the opening sheet has melted away.
    ICE_RISE_MELTS,
    /// The ice volume ends well above what the default rates keep.
    ICE_VOLUME_GROWS,
    /// The ice no longer reaches the sea: no grounding line and no floating ice.
    ICE_LEAVES_THE_SEA,
  };

  Control control = Control::INPUT_VOLUME;
  Direction direction = Direction::UP;
  Measure measure = Measure::SHELF_GROWS;

  /// The names a level file uses, as in `{"control": "meltRate", "direction": "up", "measure":
  /// "shelfBreaksUp"}`; none for a name that is not one.
  static std::optional<Control> ControlNamed(std::string_view name);
  static std::optional<Direction> DirectionNamed(std::string_view name);
  static std::optional<Measure> MeasureNamed(std::string_view name);
};

}  // namespace glacium
