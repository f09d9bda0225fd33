#pragma once

#include <string>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "engine/input/touch.h"

namespace engine {

/// The player's touches, mouse and keys as of this frame. Positions are screen pixels with the
/// origin at the bottom-left. Event sources feed it; `InputSubsystem` turns the frame over.
class Input {
 public:
  /// Mouse buttons: 0 primary, 1 secondary, 2 middle.
  static constexpr int MOUSE_BUTTONS = 3;

  /// Fingers on the screen this frame, those that lifted in it included.
  static int touchCount();
  /// The touch at `index` (0 to touchCount - 1, in the order the fingers went down); a default
  /// touch for an index out of range.
  static Touch GetTouch(int index);

  /// The button is held.
  static bool GetMouseButton(int button);
  /// The button went down this frame.
  static bool GetMouseButtonDown(int button);
  /// The button went up this frame.
  static bool GetMouseButtonUp(int button);
  /// The pointer's screen position (z = 0).
  static Vector3 mousePosition();

  /// The key (an SDL key name such as "Space", "Escape", "A"; any case) is held.
  static bool GetKey(const std::string& key);
  /// The key went down this frame.
  static bool GetKeyDown(const std::string& key);
  /// The key went up this frame.
  static bool GetKeyUp(const std::string& key);
  /// Some key went down this frame.
  static bool anyKeyDown();
  /// Paths of the files dropped on the window this frame, in the order dropped.
  static const std::vector<std::string>& droppedFiles();

  // Feeding, for event sources. Events apply in the order fed. A release in the frame of its
  // press waits for the next frame, and later events of the same key, finger or pointer wait
  // behind it; so the game sees every press for at least one frame, and a press, release and
  // press within one frame ends held.
  /// A finger went down at a screen position.
  static void TouchDown(int fingerId, Vector2 position);
  /// A finger moved to a screen position.
  static void TouchMove(int fingerId, Vector2 position);
  /// A finger lifted at a screen position.
  static void TouchUp(int fingerId, Vector2 position);
  /// A finger was taken away by the system (it ends as Canceled).
  static void TouchCancel(int fingerId);
  static void MouseMove(Vector2 position);
  static void MouseDown(int button);
  static void MouseUp(int button);
  static void KeyDown(const std::string& key);
  static void KeyUp(const std::string& key);
  /// A file was dropped on the window; it is seen in the frame it is fed in.
  static void FileDropped(std::string path);

  /// Ends the previous frame: lifted fingers go, the rest turn Stationary, the went-down and
  /// went-up flags and dropped files clear, and events held back from the last frame apply.
  static void BeginFrame();
  /// Forgets every touch, button and key (a new run or test).
  static void Reset();
};

}  // namespace engine
