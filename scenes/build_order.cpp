#include "scenes/build_order.h"

namespace glacium {

void RegisterScenes() {}

}  // namespace glacium
