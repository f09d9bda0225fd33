#pragma once

#include <optional>
#include <string>

#include "play/lesson.h"
#include "play/level.h"

namespace glacium {

/// The lesson the class is playing, for the whole game: the map offers its levels, each level
/// starts as the lesson sets it, and Next follows its order. At most one is open; none at start.
class ActiveLesson {
 public:
  /// Makes `lesson` the open one, in place of any other; the player name is not known yet.
  static void Open(Lesson lesson);
  /// Back to the normal map and levels.
  static void Close();
  /// The open lesson, or null.
  static const Lesson* Current();
  /// The lesson's settings for the level, or null when no lesson is open or it lacks the level.
  static const LessonLevel* SettingsOf(int levelID);
  /// Whether the level may be played: any level without a lesson, else the lesson's own.
  static bool Offers(int levelID);
  /// The lesson's level after `levelID`; none after its last, or for a level not in it.
  static std::optional<int> NextAfter(int levelID);
  /// The level as the lesson starts it: its rates and which sliders show. Unchanged without one.
  static Level Applied(const Level& level);

  /// Where the lesson's results go, and the class's code; empty when it keeps none.
  static std::string ResultsFolder();
  static std::string ClassCode();
  /// The name the child goes by in the results; empty until known.
  static const std::string& PlayerName();
  static void SetPlayerName(std::string name);
};

}  // namespace glacium
