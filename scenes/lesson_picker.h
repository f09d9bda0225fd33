#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// The page that opens a lesson: a button for each lesson file of the content's `lessons/` and
/// of the documents folder's `lessons/`, and in a browser a file picker. A file dropped on the
/// window while the page is open is opened too. An opened lesson goes to the map; a refused one
/// is said on the page with its file and field.
class LessonPicker : public engine::Component {
 public:
  /// The most lesson files listed; a teacher keeps a handful.
  static constexpr std::size_t MAX_LISTED = 8;

  /// The lesson files on offer: the shipped ones, then the teacher's own, each sorted.
  static std::vector<std::string> Files();
  /// The page, hidden, on a canvas of its own above the menu's.
  static engine::GameObject* Build(engine::Scene& scene);

  /// Opens the lesson at `path` and leaves for the map; false, with the refusal on the page,
  /// when it cannot be read.
  bool Open(const std::string& path);

  void Update() override;

  /// Where a refusal is said.
  engine::Ref<engine::Text> status;
};

}  // namespace glacium
