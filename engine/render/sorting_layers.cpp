/*
 * Holds the one process-wide table of layer names, where a name's index is its drawing position
 * and the version tells renderers to look theirs up again.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>

namespace engine {

namespace {
struct LayerTable {
  std::vector<std::string> names{SortingLayers::DEFAULT};
  int version = 0;
};

// Built on first use, so it is ready even for calls made during static initialization.
LayerTable& Table() {
  static LayerTable table;
  return table;
}
}  // namespace

void SortingLayers::Add(const std::string& name) {
  if (IndexOf(name) >= 0) return;
  Table().names.push_back(name);
  ++Table().version;
}

int SortingLayers::IndexOf(const std::string& name) {
  const auto& names = Table().names;
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : int(it - names.begin());
}

const std::vector<std::string>& SortingLayers::names() {
  return Table().names;
}

int SortingLayers::version() {
  return Table().version;
}

void SortingLayers::Reset() {
  Table().names = {DEFAULT};
  // Counting on instead of restarting at 0 makes indices cached before the reset stale.
  ++Table().version;
}

}  // namespace engine
