#pragma once

namespace glacium {

/// Small numeric helpers shared by the presentation code.
class ExtensionMethods {
 public:
  ExtensionMethods() = delete;

  /// The smallest integer not below `value`.
  static int RoundUpToInt(float value);
};

}  // namespace glacium
