#pragma once

#include <string>
#include <vector>

namespace engine {

/// The named sorting layers, drawn in the order they were added. "Default" always exists and is
/// the first, so layers added later draw over it.
class SortingLayers {
 public:
  /// The layer every renderer starts on.
  static constexpr const char* DEFAULT = "Default";

  /// Adds a layer after the existing ones; adding a known name does nothing.
  static void Add(const std::string& name);
  /// Position of the layer in drawing order, or -1 for an unknown name.
  static int IndexOf(const std::string& name);
  /// The layers in drawing order.
  static const std::vector<std::string>& names();
  /// Counts changes, so renderers know when a cached index is out of date.
  static int version();
  /// Back to "Default" alone (tests and tools).
  static void Reset();
};

}  // namespace engine
