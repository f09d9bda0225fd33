#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/ui/selectable.h"

namespace engine {

class Canvas;
class GameObject;

/// Hands presses from `Input` (the primary mouse button and every finger) to widgets. A press
/// goes to the top-most raycast target under it: canvases by sorting order, and within one the
/// later object in the hierarchy. The widget it belongs to takes the press; a non-interactable
/// one takes it and does nothing, so nothing behind it gets it either. A click is a press and a
/// release on the same widget.
///
/// Keys move a keyboard focus over the widgets a press could reach now (see `Focusable`): Tab
/// (Shift+Tab back) in Tab order, the arrow keys to the nearest one in their direction (a held
/// arrow repeats), and Enter or Space presses the focused one. The focus ring shows from the
/// first Tab or arrow until the next press of the mouse or a finger.
///
/// A screen marks its default action (`Selectable::SetDefaultAction`): the focus starts there,
/// without the ring, and Enter presses it at once; the first Tab shows the ring on it. A default
/// that shows later (a panel opened, a message with a go-on arrow) takes the focus when the ring
/// is hidden or when a key pressed the widget that opened it.
class EventSystem {
 public:
  /// Seconds a held arrow waits before it repeats, and between repeats.
  static constexpr float REPEAT_DELAY = 0.45f;
  static constexpr float REPEAT_INTERVAL = 0.12f;

  /// The newest event system made becomes the current one.
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  /// The current event system, or null.
  static EventSystem* Current() { return current_; }

  /// Reads this frame's input and delivers presses, drags, releases and keys.
  void Process();
  /// Once the frame's scripts have run (a new screen started, a panel opened or closed): a
  /// default that just showed may take the focus (see above); a focus whose widget went, or went
  /// under a panel, moves to the first focusable default, else (with the ring showing) to the
  /// first focusable widget.
  void SettleFocus();

  /// The top-most raycast target's object at a screen point, or null.
  static GameObject* RaycastAt(Vector2 point);
  /// The widget a press at the point goes to, or null (nothing there, or a plain image).
  static Selectable* SelectableAt(Vector2 point);

  /// True when keys can reach the widget now: a Tab stop, enabled, interactable, its middle on
  /// the screen
  /// and a press there would go to it (so hidden widgets and those under an open panel's shade
  /// are left out).
  static bool Focusable(const Selectable& selectable);
  /// Every focusable widget in Tab order: canvases by sorting order, then depth first in the
  /// hierarchy (the order they draw in).
  static std::vector<Selectable*> FocusableSelectables();

  /// The widget the keys act on, or null.
  Selectable* focused() const { return focused_.Get(); }
  /// Whether the focus ring shows.
  bool focusVisible() const { return focusVisible_ && focused_; }
  /// Moves the focus to `selectable` and shows the ring, as a game's own key that picks a
  /// widget does; false (and nothing changes) when keys cannot reach it now.
  bool Focus(Selectable& selectable);

 private:
  /// The mouse's pointer id; fingers use their own ids.
  static constexpr int MOUSE_POINTER = -1;
  struct Pointer {
    int id;
    Ref<Selectable> pressed;
  };

  void Press(int id, Vector2 position);
  void Drag(int id, Vector2 position);
  void Release(int id, Vector2 position, bool canceled);
  void UpdateHover();

  void ProcessKeys();
  /// The arrow to act on this frame: one just pressed, or a held one whose repeat is due.
  std::optional<MoveDirection> ArrowThisFrame();
  /// Tab: `step` 1 forwards, -1 back, wrapping round.
  void StepFocus(int step);
  void MoveFocus(MoveDirection direction);

  static inline EventSystem* current_ = nullptr;

  std::vector<Pointer> pointers_;
  Ref<Selectable> hovered_;
  Ref<Selectable> focused_;
  bool focusVisible_ = false;
  /// The defaults keys could reach at the last settle, to tell which ones just showed.
  std::vector<Ref<Selectable>> reachableDefaults_;
  /// A key pressed the focused widget this frame.
  bool submittedByKey_ = false;
  std::optional<MoveDirection> heldArrow_;
  float repeatIn_ = 0.0f;
};

}  // namespace engine
