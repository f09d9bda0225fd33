/*
 * An empty handler: calling it changes neither the driver nor the label.
 */
#include "devtools/debug_change_velocity_calc.h"

namespace glacium {

void DebugChangeVelocityCalc::VelocityCalcChange() {}

}  // namespace glacium
