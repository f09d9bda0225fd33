/*
 * Answers questions about the stored level order by scanning it from the front, and returns
 * copies, so a result stays valid apart from the sequence.
 */
#include "play/level_sequence.h"

#include <algorithm>

namespace glacium {

std::optional<Level> LevelSequence::NextOpen(int levelID, std::int32_t stars,
                                             bool teacherMode) const {
  auto current = std::find_if(levels.begin(), levels.end(),
                              [levelID](const Level& level) { return level.id == levelID; });
  // The first test guards the second, since stepping past end() is undefined.
  if (current == levels.end() || std::next(current) == levels.end()) return std::nullopt;
  const Level& next = *std::next(current);
  // A requirement equal to `stars` counts as open.
  if (!teacherMode && next.starsRequired > stars) return std::nullopt;
  return next;
}

std::optional<Level> LevelSequence::Find(int levelID) const {
  auto found = std::find_if(levels.begin(), levels.end(),
                            [levelID](const Level& level) { return level.id == levelID; });
  if (found == levels.end()) return std::nullopt;
  return *found;
}

std::vector<Level> LevelSequence::OpenedBy(std::int32_t starsBefore,
                                           std::int32_t starsAfter) const {
  std::vector<Level> opened;
  // Going from 3 to 6 stars reports levels needing 4, 5 or 6; one needing 3 was already open.
  for (const Level& level : levels)
    if (level.starsRequired > starsBefore && level.starsRequired <= starsAfter)
      opened.push_back(level);
  return opened;
}

}  // namespace glacium
