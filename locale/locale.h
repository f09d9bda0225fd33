#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace glacium {

/// The player-facing texts, looked up by key in `<folder>/<code>.json`. English is always loaded
/// beside the current language and answers for any key the current language lacks.
class Locale {
 public:
  /// The language every other one falls back to.
  static constexpr std::string_view ENGLISH = "en";
  /// Deepest nesting of objects a language file may have ("a.b.c.d..." keys of that many parts).
  static constexpr int MAX_DEPTH = 8;
  /// The longest text a language file may hold, in bytes; the longest written is ~300.
  static constexpr std::size_t MAX_TEXT_BYTES = 2000;
  /// The largest language file that is read at all.
  static constexpr std::size_t MAX_FILE_BYTES = std::size_t(1) << 20;

  /// A language on offer: its code and its name in itself ("Deutsch").
  struct Language {
    std::string code;
    std::string name;
  };

  /// The folder the language files are read from (`content/locale` by default).
  static const std::filesystem::path& folder();
  /// Reads language files from `folder` from now on; goes back to English only.
  static void SetFolder(std::filesystem::path folder);

  /// The file of the language `code` in the folder.
  static std::filesystem::path FileOf(std::string_view code);
  /// Why `file` cannot be used as a language file, "<json-path>: <why>"; empty when it can.
  /// Logs nothing.
  static std::string FileProblem(const std::filesystem::path& file);

  /// Whether `code` has the form of a language code: two lowercase ASCII letters.
  static bool IsCode(std::string_view code);
  /// Makes `code` the current language. False, with one error line naming the file, the JSON
  /// path and the problem, when its file cannot be used (or `code` is no code); the current
  /// language stays as it was.
  static bool Use(const std::string& code);
  /// The code of the current language ("en" until `Use` succeeds).
  static const std::string& Current();
  /// Every language whose file in the folder reads, English always among them, by code. A file
  /// without "language.name" is offered under its code; a refused file is logged and left out.
  static std::vector<Language> Available();

  /// The text under `key` (for example "menu.play") in the current language; the English text
  /// when the current language lacks it, logged once per key and language; the key itself when
  /// English lacks it too.
  static const std::string& Text(std::string_view key);

  /// The text under `key` with its {0}-style placeholders filled in. A translation whose
  /// placeholders do not fit the arguments gives the English text instead.
  template <typename... Args>
  static std::string Format(std::string_view key, const Args&... args) {
    return FormatWith(key, fmt::make_format_args(args...));
  }

  /// `number` as printed with a decimal point ("3.50", "+0.0012"), written with the current
  /// language's decimal separator instead ("3,50" in German); with a point when no file names
  /// a separator.
  static std::string Decimals(std::string number);

  /// English only, read afresh from the default folder, as in a fresh process.
  static void Reset();

 private:
  static std::string FormatWith(std::string_view key, fmt::format_args args);
};

}  // namespace glacium
