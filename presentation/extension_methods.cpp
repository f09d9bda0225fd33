/*
 * Rounds a float up to an int through its floor: 2.3 gives 3, -2.3 gives -2.
 */
#include "presentation/extension_methods.h"

#include <cmath>

namespace glacium {

int ExtensionMethods::RoundUpToInt(float value) {
  float down = std::floor(value);
  return down < value ? int(down) + 1 : int(down);
}

}  // namespace glacium
