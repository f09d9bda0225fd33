#pragma once

#include "engine/core/subsystem.h"

namespace engine {

class Window;

/// Shows the finished frame (and writes the screenshots asked for in it). It must be the last
/// subsystem, after the world and every overlay have drawn.
class FramePresenter : public Subsystem {
 public:
  /// Presents `window` each frame.
  explicit FramePresenter(Window& window) : window_(window) {}
  /// Presents the window.
  void Render() override;

 private:
  Window& window_;
};

}  // namespace engine
