#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// The process-wide table of named physics layers. Layer 0 is "Default"; the game adds its own
/// names at start-up. A mask has bit `1 << layer` set for each layer it selects.
class LayerMask {
 public:
  /// Box2D filter bits are 16 wide, so at most 16 layers exist.
  static constexpr int MAX_LAYERS = 16;
  /// A mask that selects every layer.
  static constexpr int ALL = (1 << MAX_LAYERS) - 1;

  /// Gives `name` the first free index and returns it; a known name keeps its index. -1 (and a
  /// log line) when the table is full or the name is empty.
  static int AddLayer(const std::string& name);
  /// Index of the named layer, or -1.
  static int NameToLayer(std::string_view name);
  /// Name of the layer at `layer`, or empty.
  static std::string LayerToName(int layer);
  /// The mask of the named layers; unknown names are logged and left out.
  static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
