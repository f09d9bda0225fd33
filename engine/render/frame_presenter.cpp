/*
 * Ends a frame by presenting the window it was given.
 */
#include "engine/render/frame_presenter.h"

#include "engine/render/window.h"

namespace engine {

void FramePresenter::Render() {
  window_.Present();
}

}  // namespace engine
