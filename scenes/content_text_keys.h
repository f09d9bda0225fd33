#pragma once

#include <string>
#include <vector>

namespace glacium {

/// The player-facing text fields of a content folder (level names, descriptions and tutorial
/// steps, quiz questions, answers and help texts, shop items) hold keys whose English words are
/// in the folder's `locale/en.json`; this finds the keys that file lacks.
class ContentTextKeys {
 public:
  /// Where the English texts lie inside a content folder.
  static constexpr const char* ENGLISH_FILE = "locale/en.json";

  /// One line per text key that `<contentFolder>/locale/en.json` does not hold,
  /// `file: json-path: text key "..." is not in locale/en.json`; instead one line naming en.json's
  /// own problem when it is broken, or missing while some field holds a key. A field holding
  /// words rather than a key (hand-made content) shows as it stands and is not listed; neither is
  /// a file that does not read, whose problem its own loader reports.
  static std::vector<std::string> Missing(const std::string& contentFolder);

  /// Whether `text` has the form of a text key: dotted words of letters, digits and '_', such as
  /// "level.1.name".
  static bool IsKey(const std::string& text);
};

}  // namespace glacium
