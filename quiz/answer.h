#pragma once

#include <string>

namespace glacium {

/// One of a quiz question's three answers, as authored.
struct Answer {
  /// Text key of the answer its button shows.
  std::string content;
  /// Whether this is the right answer.
  bool isCorrect = false;
};

}  // namespace glacium
