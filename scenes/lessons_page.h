#pragma once

#include <string>
#include <vector>

#include "play/level.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// The teachers' page in the game: every level of each region with what it teaches, the first
/// sentence of its description, so a teacher can plan a lesson without playing them all first.
/// A row a level, on pages of a few rows per region; the button with its number starts it,
/// whatever the stars. At its foot, one button opens a teacher's lesson file and one builds a
/// new one.
class LessonsPage {
 public:
  /// One line a level: its id, its name and the first sentence of its description.
  static std::string Line(const Level& level);
  /// The page, hidden, full screen on a canvas of its own, with a button that closes it.
  static engine::GameObject* Build(engine::Scene& scene, const std::vector<Level>& levels);
};

}  // namespace glacium
