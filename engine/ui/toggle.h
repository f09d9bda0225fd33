#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

/// An on/off switch: a click flips it, and every change, from a click or from `SetIsOn`, tells
/// the onValueChanged listeners the new state. The default look is a box at the left of the
/// rectangle, filled when on; a label goes in a child `Text`.
class Toggle : public Selectable {
 public:
  using Listener = std::function<void(bool)>;
  Toggle() : Selectable(Color(0.15f, 0.45f, 0.85f)) {}

  bool isOn() const { return isOn_; }
  /// Sets the state, notifying the listeners when it changed.
  void SetIsOn(bool on);
  /// Sets the state without telling anyone.
  void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
  void AddListener(Listener listener) { onValueChanged_.push_back(std::move(listener)); }
  void RemoveAllListeners() { onValueChanged_.clear(); }

  void OnPointerUp(Vector2 position, bool over) override;
  /// Enter or Space flips it.
  void OnSubmit() override { SetIsOn(!isOn_); }
  void Draw(UiPainter& painter, float alpha) override;

 private:
  bool isOn_ = false;
  std::vector<Listener> onValueChanged_;
};

}  // namespace engine
