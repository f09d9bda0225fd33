#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Files the player hands to the game or takes from it where the game sees no folder of theirs:
/// in a browser, a download and the file picker. On the desktop files go through the documents
/// folder and drops on the window instead, and nothing here does anything.
class FileExchange {
 public:
  /// Whether the game runs in a browser, where files go through downloads and the picker.
  static bool InBrowser();
  /// Offers `text` as a download named `name` (a CSV, an HTML or a JSON file, by its extension);
  /// true when the browser took it. Outside a browser nothing happens and it is false.
  static bool OfferDownload(const std::string& name, const std::string& text);
  /// Opens the file picker for one `.json` file. The picked file is copied into the game's file
  /// system and arrives as a file dropped on the window in a later frame.
  static void PickFile();
  /// The path of a picked file that has arrived since the last call, if any.
  static std::optional<std::string> TakePicked();
};

}  // namespace engine
