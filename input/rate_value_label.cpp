/*
 * Formats the value with two decimals, so 0.5 gives 0.50, and passes it through Locale before it
 * reaches the label.
 */
#include "input/rate_value_label.h"

#include <fmt/format.h>

#include "locale/locale.h"

namespace glacium {

void RateValueLabel::Update() {
  if (slider && text) text->SetText(Locale::Decimals(fmt::format("{:.2f}", slider->value())));
}

}  // namespace glacium
