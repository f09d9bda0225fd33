// What the browser test reads from a running page: the run summary, where a widget sits and a
// slider's value. Called from JavaScript through ccall; the game itself never calls them.
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "scenes/run_summary.h"

namespace {

const char* Keep(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

}  // namespace

extern "C" {

/// The same JSON line a headless run prints at its end, for the page as it is now.
EMSCRIPTEN_KEEPALIVE const char* glacium_summary() {
  return Keep(glacium::RunSummary::Gather(engine::Time::frameCount()).dump());
}

/// `{"x","y","width","height"}` of the named widget in the page's CSS pixels, origin top-left
/// as the browser counts; `null` when no such widget is on the screen.
EMSCRIPTEN_KEEPALIVE const char* glacium_widget_rect(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
  engine::Window* window = engine::Window::Current();
  if (!rect || !window || !object->activeInHierarchy()) return "null";
  engine::Rect pixels = rect->screenRect();
  float scale = float(window->logicalWidth()) / float(window->width());
  nlohmann::json out = {{"x", pixels.x * scale},
                        {"y", (window->height() - pixels.y - pixels.height) * scale},
                        {"width", pixels.width * scale},
                        {"height", pixels.height * scale}};
  return Keep(out.dump());
}

/// The value of the named slider, or `null`.
EMSCRIPTEN_KEEPALIVE const char* glacium_slider_value(const char* name) {
  engine::GameObject* object = engine::GameObject::Find(name);
  auto* slider = object ? object->GetComponent<engine::Slider>() : nullptr;
  return slider ? Keep(nlohmann::json(slider->value()).dump()) : "null";
}
}
