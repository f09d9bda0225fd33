#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace glacium {

/// The player-facing texts, looked up by key in `<folder>/<code>.json`. English is always loaded
/// beside the current language and answers for any key the current language lacks.
class Locale {
 public:
  /// The language every other one falls back to.
  static constexpr std::string_view ENGLISH = "en";

  /// The folder the language files are read from (`content/locale` by default).
  static const std::filesystem::path& folder();
  /// Reads language files from `folder` from now on; goes back to English only.
  static void SetFolder(std::filesystem::path folder);

  /// Makes `code` the current language. False, with one error line naming the file, the JSON
  /// path and the problem, when its file cannot be used; the current language stays as it was.
  static bool Use(const std::string& code);
  /// The code of the current language ("en" until `Use` succeeds).
  static const std::string& Current();

  /// The text under `key` (for example "menu.play") in the current language; the English text
  /// when the current language lacks it; the key itself when English lacks it too.
  static const std::string& Text(std::string_view key);

  /// The text under `key` with its {0}-style placeholders filled in. A translation whose
  /// placeholders do not fit the arguments gives the English text instead.
  template <typename... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return FormatWith(key, fmt::make_format_args(args...));
  }

  /// English only, read afresh from the default folder, as in a fresh process.
  static void Reset();

 private:
  static std::string FormatWith(std::string_view key, fmt::format_args args);
};

}  // namespace glacium
