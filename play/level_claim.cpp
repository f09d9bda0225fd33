/*
 * Translates the words of a level file's claim into enum values. Each of the three lookups holds
 * its own constant table and passes it to one shared search, which gives no value for an unknown
 * word and leaves the error message to the caller.
 */
#include "play/level_claim.h"

#include <array>
#include <utility>

namespace glacium {

namespace {

template <typename T, std::size_t N>
std::optional<T> Named(const std::array<std::pair<std::string_view, T>, N>& names,
                       std::string_view name) {
  // Compares exactly, so "Up" does not match "up".
  for (const auto& [text, value] : names)
    if (text == name) return value;
  return std::nullopt;
}

}  // namespace

std::optional<LevelClaim::Control> LevelClaim::ControlNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Control>, 3> NAMES{{
      {"inputVolume", Control::INPUT_VOLUME},
      {"meltRate", Control::MELT_RATE},
      {"surfaceMeltRate", Control::SURFACE_MELT_RATE},
  }};
  return Named(NAMES, name);
}

std::optional<LevelClaim::Direction> LevelClaim::DirectionNamed(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, Direction>, 2> NAMES{{
      {"up", Direction::UP},
      {"down", Direction::DOWN},
  }};
  return Named(NAMES, name);
}

std::optional<LevelClaim::Measure> LevelClaim::MeasureNamed(std::string_view name) {
  // A new measure needs a row here, a larger array size and its name in the message text that
  // `ReadClaim` passes along, which is written by hand.
  static constexpr std::array<std::pair<std::string_view, Measure>, 8> NAMES{{
      {"shelfGrows", Measure::SHELF_GROWS},
      {"shelfBreaksUp", Measure::SHELF_BREAKS_UP},
      {"groundingLineRetreats", Measure::GROUNDING_LINE_RETREATS},
      {"groundingLineStaysBack", Measure::GROUNDING_LINE_STAYS_BACK},
      {"iceRise", Measure::ICE_RISE},
      {"iceRiseMelts", Measure::ICE_RISE_MELTS},
      {"iceVolumeGrows", Measure::ICE_VOLUME_GROWS},
      {"iceLeavesTheSea", Measure::ICE_LEAVES_THE_SEA},
  }};
  return Named(NAMES, name);
}

}  // namespace glacium
