/*
 * Maps layer names to bit positions through one shared array in which an empty string marks a free
 * slot; adding a layer and building a mask both go through the same name lookup.
 */
#include "engine/physics/layer_mask.h"

#include <array>

#include "engine/core/log.h"

namespace engine {

namespace {
std::array<std::string, LayerMask::MAX_LAYERS>& Names() {
  static std::array<std::string, LayerMask::MAX_LAYERS> names{"Default"};
  return names;
}
}  // namespace

int LayerMask::AddLayer(const std::string& name) {
  if (name.empty()) {
    Log::Error("A physics layer needs a name");
    return -1;
  }
  if (int known = NameToLayer(name); known >= 0) return known;
  auto& names = Names();
  for (int i = 0; i < MAX_LAYERS; ++i) {
    if (!names[i].empty()) continue;
    names[i] = name;
    return i;
  }
  Log::Error("Layer \"{0}\" not added: all {1} physics layers are taken", name, MAX_LAYERS);
  return -1;
}

int LayerMask::NameToLayer(std::string_view name) {
  const auto& names = Names();
  // Free slots hold empty strings, so without the check an empty name would match the first free
  // one.
  for (int i = 0; i < MAX_LAYERS; ++i)
    if (!name.empty() && names[i] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= MAX_LAYERS) return {};
  return Names()[layer];
}

// Starts from no bits and sets one per known name: names at indices 0 and 3 give 1 | 8 = 9. A
// repeated name changes nothing.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0)
      Log::Error("Layer \"{0}\" is unknown and left out of the mask", name);
    else
      mask |= 1 << layer;
  }
  return mask;
}

}  // namespace engine
