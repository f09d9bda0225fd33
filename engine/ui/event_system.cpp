/*
 * Turns one frame's mouse, touch and key input into calls on widgets, and remembers which widget
 * each pointer holds, which one is hovered and which one has the keyboard focus. `Process` runs
 * presses, drags and releases first, then the hover, then the keys. Pointers and keys share one
 * hit test: `SelectableAt` climbs from the object `RaycastAt` finds, and `Focusable` asks it
 * whether a press on the widget's middle would land there. `SettleFocus` runs later in the frame
 * and repairs the focus, using the `submittedByKey_` flag that `ProcessKeys` leaves for it.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

struct Arrow {
  const char* key;
  MoveDirection direction;
  Vector2 step;  // on the screen, y up
};
constexpr std::array<Arrow, 4> ARROWS{{{"Left", MoveDirection::LEFT, {-1, 0}},
                                       {"Right", MoveDirection::RIGHT, {1, 0}},
                                       {"Up", MoveDirection::UP, {0, 1}},
                                       {"Down", MoveDirection::DOWN, {0, -1}}}};
// How much a widget off to the side counts against it, beside its distance straight ahead.
constexpr float ACROSS_WEIGHT = 2.0f;

// A direction missing from the table falls back to its first entry, Left.
const Arrow& ArrowOf(MoveDirection direction) {
  for (const Arrow& arrow : ARROWS)
    if (arrow.direction == direction) return arrow;
  return ARROWS[0];
}

// Parents come before their children, which makes this the Tab order. An inactive object ends the
// walk for its whole subtree. `Focusable` does a full hit test for every widget met, so avoid
// calling this in inner loops.
void CollectSelectables(GameObject& object, std::vector<Selectable*>& found) {
  if (!object.activeSelf()) return;
  for (Selectable* selectable : object.GetComponents<Selectable>())
    if (EventSystem::Focusable(*selectable)) found.push_back(selectable);
  for (Transform* child : object.transform().children())
    CollectSelectables(child->gameObject(), found);
}

bool PointerWentDown() {
  if (Input::GetMouseButtonDown(0)) return true;
  for (int i = 0; i < Input::touchCount(); ++i)
    if (Input::GetTouch(i).phase == TouchPhase::BEGAN) return true;
  return false;
}

// Depth first in drawing order, so the last hit is the top-most.
void CollectHit(GameObject& object, Vector2 point, GameObject*& hit) {
  if (!object.activeSelf()) return;
  // A group that lets presses through takes its own object and everything below it out of the hit
  // test.
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
    if (group->enabled() && !group->blocksRaycasts()) return;
  for (Graphic* graphic : object.GetComponents<Graphic>()) {
    if (!graphic->enabled() || !graphic->raycastTarget() || !graphic->rectTransform()) continue;
    // No early return here: a later graphic or a child must be able to overwrite the hit. Children
    // are tested even where they stick out of their parent's rectangle.
    if (graphic->rectTransform()->screenRect().Contains(point)) hit = &object;
  }
  for (Transform* child : object.transform().children())
    CollectHit(child->gameObject(), point, hit);
}

}  // namespace

EventSystem::EventSystem() {
  current_ = this;
}

// Destroying an older system leaves the newer one current; destroying the current one leaves null
// and does not bring the older one back.
EventSystem::~EventSystem() {
  if (current_ == this) current_ = nullptr;
}

GameObject* EventSystem::RaycastAt(Vector2 point) {
  auto canvases = Canvas::ActiveCanvases();
  // Backwards, because the canvas sorted last is on top; the first canvas with a hit hides those
  // below it.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject* hit = nullptr;
    CollectHit((*it)->gameObject(), point, hit);
    if (hit) return hit;
  }
  return nullptr;
}

// A label inside a button has no `Selectable` of its own, so the climb ends at the button.
// Disabled widgets are passed over, but non-interactable ones are returned, which lets them
// swallow the press.
Selectable* EventSystem::SelectableAt(Vector2 point) {
  GameObject* hit = RaycastAt(point);
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
    for (Selectable* selectable : t->gameObject().GetComponents<Selectable>())
      if (selectable->enabled()) return selectable;
    // Checked after the object's own widgets, so one on the canvas object still counts, while a
    // nested canvas never hands its press to a widget outside it.
    if (t->gameObject().GetComponent<Canvas>()) break;
  }
  return nullptr;
}

void EventSystem::Process() {
  Vector2 mouse = Input::mousePosition().xy();
  // Press comes before release, so a click that starts and ends within one frame still reaches the
  // widget.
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
  // A finger or the mouse is back: the ring is for keys only.
  if (PointerWentDown()) focusVisible_ = false;
  // Runs after the ring was hidden, so a Tab in the same frame as a press shows it again.
  ProcessKeys();
}

void EventSystem::Press(int id, Vector2 position) {
  Release(id, position, true);  // a pointer that never said goodbye
  Selectable* target = SelectableAt(position);
  pointers_.push_back({id, target});
  if (!target || !target->IsInteractable()) return;
  target->SetPressed(true);
  target->OnPointerDown(position);
}

// Drags go to the widget that took the press, even when the pointer has left its rectangle.
void EventSystem::Drag(int id, Vector2 position) {
  for (Pointer& pointer : pointers_)
    if (pointer.id == id && pointer.pressed && pointer.pressed->IsInteractable())
      pointer.pressed->OnDrag(position);
}

void EventSystem::Release(int id, Vector2 position, bool canceled) {
  auto it = std::find_if(pointers_.begin(), pointers_.end(),
                         [id](const Pointer& p) { return p.id == id; });
  if (it == pointers_.end()) return;
  // Copied out before the erase, which invalidates the iterator; the list is then already up to
  // date when the widget's code runs.
  Ref<Selectable> pressed = it->pressed;
  pointers_.erase(it);
  if (!pressed) return;
  // Done before the interactable check, or a widget switched off while held would keep its pressed
  // look.
  pressed->SetPressed(false);
  if (!pressed->IsInteractable()) return;
  // A canceled pointer still gets its `OnPointerUp`, with `over` false, so the widget can finish a
  // drag without counting a click.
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

bool EventSystem::Focusable(const Selectable& selectable) {
  if (!selectable.tabStop() || !selectable.enabled() || !selectable.IsInteractable() ||
      !selectable.rectTransform())
    return false;
  RectTransform* rect = selectable.rectTransform();
  Vector2 middle = rect->screenRect().center();
  Canvas* canvas = rect->canvas();
  if (!canvas || !canvas->screenRect().Contains(middle)) return false;
  // A child graphic over the middle is fine, since the climb leads back to this widget; another
  // widget covering the middle makes it unreachable.
  return SelectableAt(middle) == &selectable;
}

std::vector<Selectable*> EventSystem::FocusableSelectables() {
  std::vector<Selectable*> found;
  for (Canvas* canvas : Canvas::ActiveCanvases()) CollectSelectables(canvas->gameObject(), found);
  return found;
}

bool EventSystem::Focus(Selectable& selectable) {
  if (!Focusable(selectable)) return false;
  focused_ = &selectable;
  focusVisible_ = true;
  return true;
}

// Tab, arrow and submit are handled in that order, so Enter in the same frame as a Tab acts on the
// widget just reached.
void EventSystem::ProcessKeys() {
  if (Input::GetKeyDown("Tab")) {
    bool back = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
    // The first Tab shows where Enter would go before it moves anything.
    if (!focusVisible_ && focused_ && Focusable(*focused_))
      focusVisible_ = true;
    else
      StepFocus(back ? -1 : 1);
  }
  if (std::optional<MoveDirection> arrow = ArrowThisFrame()) {
    bool used = focusVisible_ && focused_ && Focusable(*focused_) && focused_->OnMoveKey(*arrow);
    if (!used) MoveFocus(*arrow);
  }
  bool submit = Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter") ||
                Input::GetKeyDown("Space");
  if (!submit || !focused_ || !Focusable(*focused_)) return;
  // With the ring hidden the player cannot see the focus, so only a default action may be
  // submitted.
  if (!focusVisible_ && !focused_->defaultAction()) return;
  submittedByKey_ = true;
  focused_->OnSubmit();
}

// A fresh press wins over a held arrow and restarts the delay; for two in one frame, the table
// order decides. Once the remembered arrow is let go repeating stops, even if another arrow is
// still down.
std::optional<MoveDirection> EventSystem::ArrowThisFrame() {
  for (const Arrow& arrow : ARROWS) {
    if (!Input::GetKeyDown(arrow.key)) continue;
    heldArrow_ = arrow.direction;
    repeatIn_ = REPEAT_DELAY;
    return arrow.direction;
  }
  if (!heldArrow_ || !Input::GetKey(ArrowOf(*heldArrow_).key)) {
    heldArrow_.reset();
    return std::nullopt;
  }
  repeatIn_ -= Time::unscaledDeltaTime();
  if (repeatIn_ > 0.0f) return std::nullopt;
  // One step a frame at most: a long frame does not jump the focus across the screen.
  repeatIn_ = std::max(repeatIn_ + REPEAT_INTERVAL, 0.0f);
  return heldArrow_;
}

void EventSystem::StepFocus(int step) {
  std::vector<Selectable*> order = FocusableSelectables();
  focusVisible_ = true;
  if (order.empty()) return;
  auto at = std::find(order.begin(), order.end(), focused_.Get());
  int count = int(order.size());
  // Adding `count` keeps the remainder from going negative: back from index 0 of 3 gives (0 - 1 +
  // 3) % 3 = 2. A focus not in the list starts at the first widget going forwards, at the last
  // going back.
  int next = at == order.end() ? (step > 0 ? 0 : count - 1)
                               : (int(at - order.begin()) + step + count) % count;
  focused_ = order[std::size_t(next)];
}

void EventSystem::MoveFocus(MoveDirection direction) {
  focusVisible_ = true;
  Selectable* from = focused_.Get();
  if (!from || !Focusable(*from)) {
    StepFocus(1);
    return;
  }
  Vector2 start = from->rectTransform()->screenRect().center();
  Vector2 ahead = ArrowOf(direction).step;
  Selectable* best = nullptr;
  float bestCost = std::numeric_limits<float>::max();
  for (Selectable* candidate : FocusableSelectables()) {
    if (candidate == from) continue;
    Vector2 offset = candidate->rectTransform()->screenRect().center() - start;
    // `along` is the distance in the arrow's direction, `across` the distance to the side. For
    // Right, a widget 100 ahead and 40 up costs 100 + 2 * 40 = 180 and loses to one 150 straight
    // ahead. Equal costs keep the earlier one in Tab order.
    float along = offset.x * ahead.x + offset.y * ahead.y;
    if (along < 1.0f) continue;  // not in that direction
    float across = std::fabs(offset.x * ahead.y - offset.y * ahead.x);
    float cost = along + ACROSS_WEIGHT * across;
    if (cost < bestCost) {
      bestCost = cost;
      best = candidate;
    }
  }
  // With nothing in that direction the focus stays put; arrows do not wrap round as Tab does.
  if (best) focused_ = best;
}

// Compares the defaults reachable now with those of the last call to find the first that just
// appeared.
void EventSystem::SettleFocus() {
  std::vector<Selectable*> order = FocusableSelectables();
  std::vector<Ref<Selectable>> defaults;
  Selectable* justShown = nullptr;
  for (Selectable* selectable : order) {
    if (!selectable->defaultAction()) continue;
    defaults.emplace_back(selectable);
    bool before = std::find(reachableDefaults_.begin(), reachableDefaults_.end(), selectable) !=
                  reachableDefaults_.end();
    if (!before && !justShown) justShown = selectable;
  }
  reachableDefaults_ = std::move(defaults);
  bool mayTake = !focusVisible_ || submittedByKey_;
  // Cleared on every call, so a key press can only hand the focus to a default that shows by this
  // settle.
  submittedByKey_ = false;
  // With the ring showing, a new default does not pull the focus off a widget still in reach,
  // unless a key submit opened it.
  if (justShown && (mayTake || !focused_ || !Focusable(*focused_))) {
    focused_ = justShown;
    return;
  }
  if (focused_ && Focusable(*focused_)) return;
  if (!reachableDefaults_.empty())
    focused_ = reachableDefaults_.front();
  else
    focused_ = focusVisible_ && !order.empty() ? order.front() : nullptr;
}

}  // namespace engine
