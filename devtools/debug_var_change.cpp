/*
 * Empty handlers that ignore their argument and leave driver and label unchanged.
 */
#include "devtools/debug_var_change.h"

namespace glacium {

void DebugVarChange::ModifySimSpeed(float) {}

void DebugVarChange::ModifyIslandMeltSpeed(float) {}

void DebugVarChange::ModifySlidingVelocity(float) {}

void DebugVarChange::ModifyVelocityAtGrounding(float) {}

}  // namespace glacium
