#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

// Depth first in drawing order, so the last hit is the top-most.
void CollectHit(GameObject& object, Vector2 point, GameObject*& hit) {
  if (!object.activeSelf()) return;
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
    if (group->enabled() && !group->blocksRaycasts()) return;
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->enabled() || !graphic->raycastTarget() || !graphic->rectTransform()) continue;
    if (graphic->rectTransform()->screenRect().Contains(point)) hit = &object;
  }
  for (Transform* child : object.transform().children())
    CollectHit(child->gameObject(), point, hit);
}

}  // namespace

GameObject* EventSystem::RaycastAt(Vector2 point) {
  auto canvases = Canvas::ActiveCanvases();
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject* hit = nullptr;
    CollectHit((*it)->gameObject(), point, hit);
    if (hit) return hit;
  }
  return nullptr;
}

Selectable* EventSystem::SelectableAt(Vector2 point) {
  GameObject* hit = RaycastAt(point);
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (Selectable* selectable : t->gameObject().GetComponents<Selectable>())
      if (selectable->enabled()) return selectable;
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

void EventSystem::Process() {
  Vector2 mouse = Input::mousePosition().xy();
  if (Input::GetMouseButtonDown(0)) Press(MOUSE_POINTER, mouse);
  if (Input::GetMouseButton(0)) Drag(MOUSE_POINTER, mouse);
  if (Input::GetMouseButtonUp(0)) Release(MOUSE_POINTER, mouse, false);
  for (int i = 0; i < Input::touchCount(); ++i) {
    Touch touch = Input::GetTouch(i);
    switch (touch.phase) {
      case TouchPhase::BEGAN:
        Press(touch.fingerId, touch.position);
        break;
      case TouchPhase::MOVED:
        Drag(touch.fingerId, touch.position);
        break;
      case TouchPhase::STATIONARY:
        break;
      case TouchPhase::ENDED:
      case TouchPhase::CANCELED:
        Release(touch.fingerId, touch.position, touch.phase == TouchPhase::CANCELED);
        break;
    }
  }
  UpdateHover();
}

void EventSystem::Press(int id, Vector2 position) {
  Release(id, position, true);  // a pointer that never said goodbye
  Selectable* target = SelectableAt(position);
  pointers_.push_back({id, target});
  if (!target || !target->IsInteractable()) return;
  target->SetPressed(true);
  target->OnPointerDown(position);
}

void EventSystem::Drag(int id, Vector2 position) {
  for (Pointer& pointer : pointers_)
    if (pointer.id == id && pointer.pressed && pointer.pressed->IsInteractable())
      pointer.pressed->OnDrag(position);
}

void EventSystem::Release(int id, Vector2 position, bool canceled) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(),
                         [id](const Pointer& p) { return p.id == id; });
  if (it == pointers_.end()) return;
  Ref<Selectable> pressed = it->pressed;
  pointers_.erase(it);
  if (!pressed) return;
  pressed->SetPressed(false);
  if (!pressed->IsInteractable()) return;
  bool over = !canceled && SelectableAt(position) == pressed.Get();
  pressed->OnPointerUp(position, over);
}

void EventSystem::UpdateHover() {
  Selectable* now = SelectableAt(Input::mousePosition().xy());
  if (hovered_ == now) return;
  if (hovered_) hovered_->SetHighlighted(false);
  hovered_ = now;
  if (now) now->SetHighlighted(true);
}

}  // namespace engine
