#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "play/level.h"

namespace glacium {

/// The levels in the order the map offers them, for what a result leads on to: the level to
/// play next and the levels a result's stars have just opened.
class LevelSequence {
 public:
  LevelSequence() = default;
  explicit LevelSequence(std::vector<Level> orderedLevels) : levels(std::move(orderedLevels)) {}

  /// The level after `levelID`, when it is open with `stars` (or in teacher mode); none after
  /// the last level, for a level not in the sequence, or when the next one is still locked.
  std::optional<Level> NextOpen(int levelID, std::int32_t stars, bool teacherMode) const;
  /// The level of the sequence with that id, whatever the stars; none when it has no such level.
  std::optional<Level> Find(int levelID) const;
  /// The levels that need more than `starsBefore` and at most `starsAfter` stars, in order.
  std::vector<Level> OpenedBy(std::int32_t starsBefore, std::int32_t starsAfter) const;

 private:
  std::vector<Level> levels;
};

}  // namespace glacium
