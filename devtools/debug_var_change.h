#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// A placeholder for debug buttons that once nudged the driver's factors. Every operation is
/// deliberately empty: the driver is never changed through it.
class DebugVarChange : public engine::Component {
 public:
  engine::Ref<GlaciumSystem> glaciumSystem;
  engine::Ref<engine::Text> textUI;

  /// Does nothing.
  void ModifySimSpeed(float mod);
  /// Does nothing.
  void ModifyIslandMeltSpeed(float mod);
  /// Does nothing.
  void ModifySlidingVelocity(float mod);
  /// Does nothing.
  void ModifyVelocityAtGrounding(float mod);
};

}  // namespace glacium
