#include "input/rate_value_label.h"

#include <fmt/format.h>

namespace glacium {

void RateValueLabel::Update() {
  if (slider && text) text->SetText(fmt::format("{:.2f}", slider->value()));
}

}  // namespace glacium
