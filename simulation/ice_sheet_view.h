#pragma once

#include "engine/core/component.h"

namespace glacium {

class GlaciumSystem;

/// A component drawn from the ice sheet; the driver rebuilds it after every model step.
class GlaciumView : public engine::Component {
 public:
  /// Rebuilds from the driver's blocks and its bedrock lookup.
  virtual void Rebuild(const GlaciumSystem& system) = 0;
};

}  // namespace glacium
