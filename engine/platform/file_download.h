#pragma once

#include <string>

namespace engine {

/// Hands a text file to the player through the browser's download, where the game has no
/// folder of the player's to write into.
class FileDownload {
 public:
  /// Whether downloads are how files reach the player: true in a browser build only.
  static bool Offered();
  /// Offers `text` as a download named `name`; true when the browser took it. Outside a
  /// browser nothing happens and it is false.
  static bool Offer(const std::string& name, const std::string& text);
};

}  // namespace engine
