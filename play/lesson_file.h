#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "play/lesson.h"
#include "play/level.h"

namespace glacium {

/// Lesson files, read as strictly as level files: an unknown field, a wrong type, a number
/// outside a slider's range, a level the catalogue lacks or one given twice is refused with one
/// line naming the file and the field. The format is described in `content/lessons/README.md`.
class LessonFile {
 public:
  /// The longest title, in characters.
  static constexpr std::size_t MAX_TITLE_CHARACTERS = 80;
  /// The most levels a lesson holds.
  static constexpr std::size_t MAX_LEVELS = 24;
  /// The longest class code, in characters.
  static constexpr std::size_t MAX_CLASS_CODE = 16;
  /// The longest results folder, in bytes.
  static constexpr std::size_t MAX_FOLDER_BYTES = 1024;

  /// A lesson, or the one-line message naming the file, the field and the problem.
  struct Result {
    std::optional<Lesson> lesson;
    std::string error;
  };

  /// Reads the lesson at `path`; its levels must be in `catalogue`.
  static Result Read(const std::string& path, const std::vector<Level>& catalogue);
  /// Reads `text` as the lesson file `name` holds.
  static Result Parse(const std::string& name, const std::string& text,
                      const std::vector<Level>& catalogue);
  /// The file's text for `lesson`, which reads back as the same lesson.
  static std::string Text(const Lesson& lesson);
  /// Writes `lesson` to `file` atomically, making its folder; the error of the step that failed.
  static std::error_code Save(const std::filesystem::path& file, const Lesson& lesson);
  /// Whether `code` is a class code a lesson may name: 1 to 16 letters, digits or '-'.
  static bool IsClassCode(const std::string& code);
};

}  // namespace glacium
