#pragma once

namespace glacium {

class GlaciumSystem;

/// Something drawn from the ice sheet, rebuilt by the driver after every model step.
class GlaciumView {
 public:
  virtual ~GlaciumView() = default;
  /// Rebuilds from the driver's blocks and its bedrock lookup.
  virtual void Rebuild(const GlaciumSystem& system) = 0;
};

}  // namespace glacium
