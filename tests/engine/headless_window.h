#pragma once

#include <memory>
#include <string>

#include "engine/render/window.h"

namespace engine::testing_support {

/// An offscreen target of `width` x `height` pixels drawn by the software renderer, as headless
/// runs use; null (with `error` set) when SDL refuses it.
inline std::unique_ptr<Window> HeadlessWindow(int width, int height, std::string* error = nullptr) {
  Window::Settings settings;
  settings.width = width;
  settings.height = height;
  settings.headless = true;
  return Window::Create(settings, error);
}

}  // namespace engine::testing_support
