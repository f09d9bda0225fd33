/*
 * Connects a button's click to the system browser. `Start` adds a listener that calls `OpenLink`,
 * which reads `url` at the click, so a later change of `url` takes effect.
 */
#include "menus/button_hyperlink.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/platform/application.h"
#include "engine/ui/button.h"

namespace glacium {

void ButtonHyperlink::OpenLink() {
  engine::Application::OpenURL(url);
}

void ButtonHyperlink::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) {
    engine::Log::Error("BUTTON HYPERLINK: \"{0}\" has no button to open {1} from",
                       gameObject().name(), url);
    return;
  }
  // The button may outlive this component.
  button->AddListener([link = engine::Ref<ButtonHyperlink>(this)] {
    if (link) link->OpenLink();
  });
}

}  // namespace glacium
