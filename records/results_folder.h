#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glacium {

/// The class's results folder (a shared network folder or a USB stick): each PC appends the
/// statements of each player and day to a file of its own there, so no two PCs write one file.
class ResultsFolder {
 public:
  /// `<class>-<player>-<YYYY-MM-DD>-<pc>.jsonl`, every part made safe for any file system.
  static std::string FileName(std::string_view classCode, std::string_view playerName,
                              std::string_view date, std::string_view pcId);
  /// `text` with every byte but ASCII letters, digits and '_' as '_', at most 32 bytes, "_" for
  /// an empty text: no separator, dot, space or letter another file system might not take.
  static std::string SafePart(std::string_view text);

  /// Appends to `folder`/`fileName` those statement lines whose id the file does not hold yet,
  /// so lines copied twice (the game killed after the copy, before it crossed them off) are
  /// there once. Returns why not, empty when all of them are in the file.
  static std::string Append(const std::filesystem::path& folder, const std::string& fileName,
                            const std::vector<std::string>& lines);
};

}  // namespace glacium
