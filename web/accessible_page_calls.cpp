// What the page's hidden document asks of the game when a screen reader presses one of its
// buttons, moves one of its sliders or moves its focus. Called from `web/accessible_page.js`
// through ccall; each request waits for the game's next frame.
#include <emscripten.h>

#include "engine/core/engine.h"
#include "scenes/accessible_document.h"

namespace {

/// The game's document, or null before the game runs or when the page sent no id.
glacium::AccessibleDocument* TheDocument(const char* id) {
  engine::Engine* engine = engine::Engine::Current();
  return engine && id ? engine->GetSubsystem<glacium::AccessibleDocument>() : nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void glacium_accessible_press(const char* id) {
  if (glacium::AccessibleDocument* document = TheDocument(id)) document->Press(id);
}

EMSCRIPTEN_KEEPALIVE void glacium_accessible_set(const char* id, double value) {
  if (glacium::AccessibleDocument* document = TheDocument(id)) document->SetValue(id, float(value));
}

EMSCRIPTEN_KEEPALIVE void glacium_accessible_focus(const char* id) {
  if (glacium::AccessibleDocument* document = TheDocument(id)) document->Focus(id);
}
}
