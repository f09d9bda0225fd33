/*
 * Copies each slider's own active flag to its panel every frame.
 */
#include "input/slider_panel_visibility.h"

namespace glacium {

void SliderPanelVisibility::LateUpdate() {
  for (const Panel& p : panels)
    if (p.slider && p.panel) p.panel->SetActive(p.slider->gameObject().activeSelf());
}

}  // namespace glacium
