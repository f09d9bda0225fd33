#pragma once

#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace engine {

/// A press-and-release target: releasing over the button where the press began runs every
/// onClick listener in the order added. Without an `Image` it draws a bold block with a frame.
class Button : public Selectable {
 public:
  using Listener = std::function<void()>;
  Button() : Selectable(Color(0.15f, 0.45f, 0.85f)) {}

  /// Adds a listener to run on every click.
  void AddListener(Listener listener) { onClick_.push_back(std::move(listener)); }
  /// Removes every listener.
  void RemoveAllListeners() { onClick_.clear(); }
  /// How many listeners a click runs.
  std::size_t listenerCount() const { return onClick_.size(); }
  /// Runs the listeners as a click does.
  void Click();

  void OnPointerUp(Vector2 position, bool over) override;
  /// Enter or Space clicks it.
  void OnSubmit() override { Click(); }
  void Draw(UiPainter& painter, float alpha) override;

 private:
  std::vector<Listener> onClick_;
};

}  // namespace engine
