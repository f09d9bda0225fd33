#pragma once

#include "engine/core/subsystem.h"

namespace engine {

class Window;

/// Draws each frame into the window and shows it.
class RenderSubsystem : public Subsystem {
 public:
  explicit RenderSubsystem(Window& window) : window_(window) {}
  void Render() override;

 private:
  Window& window_;
};

}  // namespace engine
