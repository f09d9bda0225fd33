#pragma once

#include <string>

namespace glacium {

/// A lesson named in the browser's address (`?lesson=NAME.json`): a plain file name beside the
/// game, which the page fetches into `FOLDER` before the game starts. Anything else (a folder, an
/// address of another site, a way up) is refused before anything is fetched.
class LessonAddress {
 public:
  /// Where the page puts the fetched file, in the game's own file system.
  static constexpr const char* FOLDER = "/lesson-address";
  /// The longest name taken.
  static constexpr std::size_t MAX_NAME = 64;

  /// Why `name` is no plain lesson file name, empty when it is one: letters, digits, '-', '_'
  /// and '.', not starting with '.', no "..", ending in ".json".
  static std::string NameProblem(const std::string& name);
  /// The path of the fetched file of a name that has no problem.
  static std::string PathOf(const std::string& name);
};

}  // namespace glacium
