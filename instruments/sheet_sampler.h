#pragma once

#include "instruments/science_series.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// Measures a running sheet against the sheet it started from, for the classroom series.
class SheetSampler {
 public:
  /// Remembers the ice above floatation of `system`'s sheet as it is now: the zero of the
  /// sea-level change.
  explicit SheetSampler(const GlaciumSystem& system);
  /// The measurements of `system`'s sheet now, stamped with `time`.
  ScienceSeries::Sample Take(const GlaciumSystem& system, float time) const;

 private:
  float startAboveFloatation_;
};

}  // namespace glacium
