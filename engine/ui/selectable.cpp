/*
 * Combines the widget's own switch, the canvas groups above it and its pointer state into one
 * tint. The state setters only store flags, so `RefreshTint` has to run after them.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {

bool Selectable::IsInteractable() const {
  return interactable_ && CanvasGroup::InteractableAt(gameObject());
}

bool Selectable::HasImage() const {
  return GetComponent<Image>() != nullptr;
}

void Selectable::RefreshTint() {
  // The first match wins: a disabled widget looks disabled even while held, and pressed beats
  // highlighted.
  Color tint = !IsInteractable() ? colors_.disabled
               : pressed_        ? colors_.pressed
               : highlighted_    ? colors_.highlighted
                                 : colors_.normal;
  SetStateTint(tint);
  if (auto* image = GetComponent<Image>()) image->SetStateTint(tint);
}

}  // namespace engine
