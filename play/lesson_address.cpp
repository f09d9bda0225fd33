/*
 * Checks a lesson file's name and builds its path under `FOLDER`. `NameProblem` returns the first
 * reason to refuse the name, or an empty string when it passes. `PathOf` checks nothing itself, so
 * give it only names that have passed.
 */
#include "play/lesson_address.h"

#include <algorithm>
#include <cctype>

namespace glacium {

std::string LessonAddress::NameProblem(const std::string& name) {
  if (name.empty()) return "no file name";
  if (name.size() > MAX_NAME) return "longer than " + std::to_string(MAX_NAME) + " characters";
  // Tested before the slashes below, which would otherwise report an address as a folder.
  if (name.find("://") != std::string::npos || name.starts_with("//"))
    return "an address, not a file beside the game";
  if (name.find_first_of("/\\") != std::string::npos) return "a folder, not a plain file name";
  if (name.find("..") != std::string::npos || name.front() == '.')
    return "a file name may not start with '.' or hold \"..\"";
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    // The cast matters: `std::isalnum` is undefined for negative values, which a plain `char` can
    // hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  });
  if (!plain) return "only letters, digits, '-', '_' and '.' may name a lesson file";
  if (!name.ends_with(".json") || name.size() == 5) return "a lesson file name ends in .json";
  return {};
}

std::string LessonAddress::PathOf(const std::string& name) {
  return std::string(FOLDER) + "/" + name;
}

}  // namespace glacium
