#pragma once

#include <string>
#include <vector>

#include "quiz/question.h"

namespace glacium {

/// The quiz questions file, `quiz/questions.json` in the content folder:
/// `{"questions":[{"level","ID","difficulty","question","helpText","answer1","answer2",
/// "answer3"}, ...]}` with each answer `{"content","isCorrect"}`. Every field but `helpText` and
/// `isCorrect` must be given; `difficulty` is at least 1; `question` is not empty; one or two
/// answers are correct; no two questions share their `level` and `ID`. `question`, `helpText` and
/// `content` are text keys ("questions.<level>.<ID>.question", ".helpText", ".answer1"...), their
/// words in `locale/<language>.json`.
class QuestionsFile {
 public:
  /// Where the file lies inside a content folder.
  static constexpr const char* RELATIVE_PATH = "quiz/questions.json";

  /// The questions in authored order, or none and the one-line message naming the file, the
  /// field and the problem.
  struct Result {
    std::vector<Question> questions;
    std::string error;
  };

  static Result Read(const std::string& path);
};

}  // namespace glacium
