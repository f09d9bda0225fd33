#pragma once

#include <string>

namespace glacium {

/// One of a quiz question's three answers, as authored.
struct Answer {
  /// The answer as its button shows it.
  std::string content;
  /// Whether this is the right answer.
  bool isCorrect = false;
};

}  // namespace glacium
