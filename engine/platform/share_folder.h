#pragma once

#include <filesystem>

namespace engine {

/// The game's read-only data (`assets/` and `content/`), found from where the running program
/// lies, so an installed prefix can be moved and no build folder is written into the program.
class ShareFolder {
 public:
  /// `<bin>/../share/glacium` with `<bin>` the program's folder (as installed, and for the build
  /// tree's tests and benchmarks one folder down), else `<bin>/share/glacium` (the build tree's
  /// programs). The installed place when neither exists, so errors name where data was expected.
  static const std::filesystem::path& Path();
  /// The same search from `programFolder`, the folder holding the running program.
  static std::filesystem::path Find(const std::filesystem::path& programFolder);
};

}  // namespace engine
