#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

/// Files the game reads from its own folders (content, assets, languages): a name taken from a
/// file or a folder listing stays inside its folder, only regular files are opened (a FIFO or a
/// device would hang or never end), and no read takes more than a set number of bytes.
class BoundedFile {
 public:
  /// The most any content or language file may hold; the largest authored one is ~100 KB.
  static constexpr std::size_t MAX_CONTENT_BYTES = std::size_t(8) << 20;
  /// The most a picture, sound, font or controller file may hold.
  static constexpr std::size_t MAX_ASSET_BYTES = std::size_t(32) << 20;

  struct Resolved {
    /// The file's path under `folder`; empty when refused.
    std::string path;
    /// Why the name was refused, empty when it was not.
    std::string problem;
  };
  /// `name` (a relative path such as "art/sky.svg") inside `folder`. Refused when it is empty,
  /// absolute, leads out of the folder (by "..", or by a link once links are followed) or names
  /// something other than a regular file. A name of no file yet is given back: reading it says so.
  static Resolved Resolve(const std::string& folder, const std::string& name);

  struct Contents {
    std::optional<std::string> bytes;
    /// "cannot open the file", "not a regular file", "larger than N bytes"; empty when read.
    std::string problem;
  };
  /// The whole of the regular file at `path` when it holds at most `maxBytes`; never waits on a
  /// FIFO or reads a device.
  static Contents Read(const std::string& path, std::size_t maxBytes);

  struct Listing {
    /// The regular files of the folder with that extension, inside it, sorted.
    std::vector<std::string> files;
    /// One line per entry with that extension that was left out, naming it and why.
    std::vector<std::string> skipped;
    /// Set when the folder itself could not be listed.
    std::error_code error;
  };
  /// The files ending in `extension` (".json") in `folder`, without descending.
  static Listing List(const std::string& folder, const std::string& extension);
};

}  // namespace engine
