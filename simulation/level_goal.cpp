/*
 * Translates goal kinds to and from their level-file names, both ways by searching one table, so
 * the two directions cannot disagree.
 */
#include "simulation/level_goal.h"

#include <array>
#include <utility>

namespace glacium {

namespace {

constexpr std::array<std::pair<std::string_view, LevelGoal::Kind>, 5> NAMES{{
    {"groundingLine", LevelGoal::Kind::GROUNDING_LINE},
    {"shelfFront", LevelGoal::Kind::SHELF_FRONT},
    {"iceVolume", LevelGoal::Kind::ICE_VOLUME},
    {"seaLevel", LevelGoal::Kind::SEA_LEVEL},
    {"iceOnLand", LevelGoal::Kind::ICE_ON_LAND},
}};

}  // namespace

std::optional<LevelGoal::Kind> LevelGoal::KindNamed(std::string_view name) {
  for (const auto& [text, kind] : NAMES)
    if (text == name) return kind;
  return std::nullopt;
}

std::string_view LevelGoal::NameOf(Kind kind) {
  for (const auto& [text, named] : NAMES)
    if (named == kind) return text;
  // Reached when a kind has no row in the table; the caller then gets an empty view.
  return {};
}

}  // namespace glacium
