/*
 * Limits a group's opacity and tells whether any group locks a widget.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  // One locked group is enough: an interactable group nearer the object cannot reopen it.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    for (CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
      if (group->enabled() && !group->interactable()) return false;
  return true;
}

}  // namespace engine
