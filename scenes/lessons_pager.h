#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace glacium {

/// Shows one of the lessons page's pages at a time and says which ("2 / 4"); turning past the
/// last page comes round to the first.
class LessonsPager : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> pages;
  engine::Ref<engine::Text> pageNumber;

  /// Shows page `index` (from 0) alone.
  void Show(int index);
  /// Turns `step` pages on (-1 back).
  void Turn(int step);
  int current() const { return current_; }

 private:
  int current_ = 0;
};

}  // namespace glacium
