#pragma once

#include <optional>
#include <string>
#include <vector>

namespace glacium {

/// Which of a level's three sliders a lesson shows.
struct LessonControls {
  bool snowfall = false;
  bool oceanMelt = false;
  bool surfaceMelt = false;
};

/// One level of a lesson. Anything left unset plays as the level itself has it.
struct LessonLevel {
  /// The level's id in the catalogue.
  int level = 0;
  std::optional<float> snowfall;
  std::optional<float> oceanMelt;
  std::optional<float> surfaceMelt;
  std::optional<LessonControls> controls;
  /// The science names on the ice.
  std::optional<bool> labels;
  /// The measuring instruments' panel.
  std::optional<bool> instruments;
};

/// Where a class's results go: a folder the school moves files through, and the class's code.
struct LessonResults {
  std::string folder;
  std::string classCode;
};

/// A teacher's lesson: a title in their own words and the levels to play, in order.
struct Lesson {
  std::string title;
  std::vector<LessonLevel> levels;
  std::optional<LessonResults> results;
};

}  // namespace glacium
