#include "devtools/debug_view_slider_value.h"

#include <fmt/format.h>

namespace glacium {

void DebugViewSliderValue::Update() {
  // The shortest decimal that reads back as the same float, so nothing is rounded away.
  if (text) text->SetText(slider ? fmt::format("{}", slider->value()) : "");
}

}  // namespace glacium
