#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// A placeholder for a debug button that once switched the velocity calculation. Deliberately
/// empty: the driver is never changed through it.
class DebugChangeVelocityCalc : public engine::Component {
 public:
  engine::Ref<GlaciumSystem> glaciumSystem;
  engine::Ref<engine::Text> text;

  /// Does nothing.
  void VelocityCalcChange();
};

}  // namespace glacium
