#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Selectable;

/// Hands presses from `Input` (the primary mouse button and every finger) to widgets. A press
/// goes to the top-most raycast target under it: canvases by sorting order, and within one the
/// later object in the hierarchy. The widget it belongs to takes the press; a non-interactable
/// one takes it and does nothing, so nothing behind it gets it either. A click is a press and a
/// release on the same widget.
class EventSystem {
 public:
  /// Reads this frame's input and delivers presses, drags and releases.
  void Process();

  /// The top-most raycast target's object at a screen point, or null.
  static GameObject* RaycastAt(Vector2 point);
  /// The widget a press at the point goes to, or null (nothing there, or a plain image).
  static Selectable* SelectableAt(Vector2 point);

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

  std::vector<Pointer> pointers_;
  Ref<Selectable> hovered_;
};

}  // namespace engine
