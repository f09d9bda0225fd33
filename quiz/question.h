#pragma once

#include <string>

#include "quiz/answer.h"

namespace glacium {

/// One authored quiz question with its three answers.
struct Question {
  /// The id of the level whose quiz asks it.
  int level = 0;
  /// The question's number; it names the question's analytics event.
  int ID = 0;
  /// 1 easy, 2 medium, 3 hard; also the points a right answer earns.
  int difficulty = 0;
  /// Text key of the question, looked up when it is asked.
  std::string question;
  /// Text key of what is shown after a wrong answer; a text holding "http" offers the follow-up
  /// page.
  std::string helpText;
  Answer answer1;
  Answer answer2;
  Answer answer3;
};

}  // namespace glacium
