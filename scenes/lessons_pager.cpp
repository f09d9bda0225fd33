/*
 * Turning goes through showing, which wraps the index and switches each page on or off.
 */
#include "scenes/lessons_pager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace glacium {

void LessonsPager::Show(int index) {
  if (pages.empty()) return;
  const int count = int(pages.size());
  // With 4 pages, -1 gives -1 + 4 = 3, the last page.
  current_ = ((index % count) + count) % count;
  for (int i = 0; i < count; ++i)
    if (pages[i]) pages[i]->SetActive(i == current_);
  if (pageNumber) pageNumber->SetText(std::to_string(current_ + 1) + " / " + std::to_string(count));
}

void LessonsPager::Turn(int step) {
  Show(current_ + step);
}

}  // namespace glacium
