#pragma once

#include "engine/core/subsystem.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class GameObject;
class Window;

/// Runs the screen widgets: after the input sources have fed this frame's events it routes
/// presses through the event system, and in `Render` it draws every canvas over the world, in
/// sorting order. Register it after the input sources and after the world renderer, before
/// whatever presents the frame.
class UiSubsystem : public Subsystem {
 public:
  explicit UiSubsystem(Window& window);
  void PollInput() override { eventSystem_.Process(); }
  void Render() override;

  UiPainter& painter() { return painter_; }

 private:
  void DrawTree(GameObject& object, float alpha);

  Window& window_;
  EventSystem eventSystem_;
  UiPainter painter_;
};

}  // namespace engine
