#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// Where files the player keeps go (saved data, exported progress): a `Glacium` folder in the
/// user's documents folder, so a teacher finds them beside their other documents.
class DocumentsFolder {
 public:
  /// `<documents>/Glacium`, with `<documents>` the XDG_DOCUMENTS_DIR of
  /// `$XDG_CONFIG_HOME/user-dirs.dirs` (else `~/.config/user-dirs.dirs`), else `$HOME/Documents`,
  /// else `Documents` under the working folder. Read from the file, not by running a program.
  static std::filesystem::path Path();
  /// The documents folder a `user-dirs.dirs` text names for `home`, or empty when it names none
  /// usable (missing, relative, or the home folder itself, which xdg-user-dir gives for "unset").
  static std::filesystem::path FromUserDirs(std::string_view text,
                                            const std::filesystem::path& home);
};

}  // namespace engine
