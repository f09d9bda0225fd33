#pragma once

#include "engine/core/subsystem.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_painter.h"

namespace engine {

class GameObject;
class Window;

/// Runs the screen widgets: after the input sources have fed this frame's events it routes
/// presses through the event system, and in `Render` it draws every canvas over the world, in
/// sorting order, with the keyboard focus ring on top. Register it after the input sources and
/// after the world renderer, before whatever presents the frame.
class UiSubsystem : public Subsystem {
 public:
  explicit UiSubsystem(Window& window);
  void PollInput() override { eventSystem_.Process(); }
  void AfterLateUpdate() override { eventSystem_.SettleFocus(); }
  void Render() override;

  UiPainter& painter() { return painter_; }
  EventSystem& eventSystem() { return eventSystem_; }

 private:
  void DrawTree(GameObject& object, float alpha);
  /// A thick two-band frame around the focused widget: a bright band inside a dark one, so it
  /// reads on white panels, on the sky and on the widgets' own colours, by its shape as well.
  void DrawFocusRing();

  Window& window_;
  EventSystem eventSystem_;
  UiPainter painter_;
};

}  // namespace engine
