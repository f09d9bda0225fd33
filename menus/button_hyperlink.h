#pragma once

#include <string>

#include "engine/core/component.h"

namespace glacium {

/// Turns the button on its object into a link to `url`.
class ButtonHyperlink : public engine::Component {
 public:
  std::string url;

  /// Opens `url` in the system browser.
  void OpenLink();

  /// Adds `OpenLink` to the button's click actions; without a button it logs and does nothing.
  void Start() override;
};

}  // namespace glacium
