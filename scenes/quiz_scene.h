#pragma once

#include <string>

#include "play/level.h"

namespace engine {
class Scene;
}

namespace glacium {

/// The quiz scene: the question on a panel, three large answer buttons, the difficulty marker,
/// Next, the follow-up link, a way back to the map and the result panel with its stars. The
/// questions come from `quiz/questions.json` in the content folder, the follow-up page from
/// `links.json`.
class QuizScene {
 public:
  static constexpr const char* NAME = "QuizGUI";

  static void Build(engine::Scene& scene);
  /// Empty when `level` may start; for a quiz level whose questions file cannot be read, the
  /// file's one-line problem, so the level is not left for a quiz that cannot run.
  static std::string QuestionsProblem(const Level& level);
};

}  // namespace glacium
