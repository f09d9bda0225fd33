#pragma once

#include <string>
#include <vector>

#include "quiz/question.h"

namespace glacium {

/// The quiz questions file, `quiz/questions.json` in the content folder:
/// `{"questions":[{"level","ID","difficulty","question","helpText","answer1","answer2",
/// "answer3"}, ...]}` with each answer `{"content","isCorrect"}`. Every field but `helpText` and
/// `isCorrect` must be given; `difficulty` is at least 1; `question` is not empty; no two
/// questions share their `level` and `ID`. `question`, `helpText` and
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

  /// One line, `file: json-path: message`, for each question whose right answers are none or
  /// all three. The quiz still asks it (every choice then counts as wrong, or as right), so the
  /// game reads it; `--check-content` lists it as an authoring slip.
  static std::vector<std::string> AnswerSlips(const std::string& path,
                                              const std::vector<Question>& questions);
};

}  // namespace glacium
