#pragma once

#include "engine/core/vector2.h"
#include "engine/ui/graphic.h"

namespace engine {

/// An arrow key's direction on the screen.
enum class MoveDirection { LEFT, RIGHT, UP, DOWN };

/// A widget the player presses: a button, slider or toggle. It draws its own default look (or
/// tints an `Image` on its object instead) by its state, and the event system hands it presses.
class Selectable : public Graphic {
 public:
  /// Screen pixels a finger needs: a widget's rectangle never comes out narrower or lower than
  /// this, whatever its layout and the screen's size (it grows around its pivot).
  static constexpr float MIN_TARGET_PIXELS = 44.0f;

  /// Tints by state, multiplied into the widget's colour.
  struct ColorBlock {
    Color normal = Color::White();
    Color highlighted{0.9f, 0.95f, 1.0f};
    Color pressed{0.75f, 0.78f, 0.82f};
    Color disabled{0.7f, 0.7f, 0.7f, 0.5f};
  };

  /// The widget's own switch; a non-interactable widget still takes presses, and ignores them.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  /// Its own switch and every canvas group above it allow it.
  bool IsInteractable() const;
  /// The screen's default action (start, go on, confirm): the keyboard focus starts on it and
  /// moves to it when it shows, and Enter presses it before any Tab was pressed.
  bool defaultAction() const { return defaultAction_; }
  void SetDefaultAction(bool isDefault) { defaultAction_ = isDefault; }
  /// Whether keys may reach the widget at all; false leaves it to the mouse and fingers.
  bool tabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop) { tabStop_ = tabStop; }
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& colors) { colors_ = colors; }

  // Event-system facing: a pointer went down on the widget, moved while held, and went up
  // (`over` when it went up over the same widget). Only called while interactable.
  virtual void OnPointerDown(Vector2 /*position*/) {}
  virtual void OnDrag(Vector2 /*position*/) {}
  virtual void OnPointerUp(Vector2 /*position*/, bool /*over*/) {}
  // Key facing, while the widget has the keyboard focus: Enter or Space pressed it, and an arrow
  // key was pressed (or repeats while held). A widget that uses the arrow itself returns true;
  // otherwise the focus moves on in that direction.
  virtual void OnSubmit() {}
  virtual bool OnMoveKey(MoveDirection /*direction*/) { return false; }
  /// The mouse is over the widget.
  void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }
  /// A pointer is held on the widget.
  void SetPressed(bool pressed) { pressed_ = pressed; }
  /// Gives the state's tint to the widget's look.
  void RefreshTint();

 protected:
  explicit Selectable(Color color) : Graphic(color) {}
  /// True when an `Image` on the object carries the look instead of the default drawing.
  bool HasImage() const;

 private:
  ColorBlock colors_;
  bool interactable_ = true;
  bool defaultAction_ = false;
  bool tabStop_ = true;
  bool highlighted_ = false;
  bool pressed_ = false;
};

}  // namespace engine
