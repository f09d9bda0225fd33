/*
 * Reads JSON language files into flat key-to-text tables and answers text lookups from them. One
 * shared state holds the folder, the current code, that language's table and an English table read
 * on first need. A file goes through a size-limited read, JSON parsing and a check of every text
 * before its table is handed on, so it is taken whole or not at all. Lookups go from the current
 * table to English and then to the key itself, and formatting steps down in the same way when a
 * text and its arguments do not fit.
 */
#include "locale/locale.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/bounded_file.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/share_folder.h"

namespace glacium {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view NAME_KEY = "language.name";

struct State {
  std::filesystem::path folder = engine::ShareFolder::Path() / "content" / "locale";
  std::string current{Locale::ENGLISH};
  // Unset until the first lookup that needs English; an empty table, as opposed to no table, means
  // its file was tried and refused.
  std::optional<Table> english;
  // Stays empty while English is current, so every lookup then goes on to the English table.
  Table texts;
  // "<code>:<key>" of every fallback to English already logged.
  std::set<std::string, std::less<>> reportedFallbacks;
};

State& TheState() {
  static State state;
  return state;
}

std::string JsonPath(const std::string& key) {
  return key.empty() ? "$" : "$." + key;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The placeholders the game's texts use: an argument's number, with at most a one-digit width
// padded with zeros, a precision and a type ("{0}", "{0:02}", "{1:.1f}"). Any other spec would
// let a text ask the formatter for gigabytes of padding.
bool IsPlaceholder(std::string_view inside) {
  // Only one digit is taken as the argument number, so "10" fails here: its second digit is not a
  // colon.
  if (inside.empty() || !IsDigit(inside[0])) return false;
  std::string_view spec = inside.substr(1);
  if (spec.empty()) return true;
  if (spec[0] != ':' || spec.size() == 1) return false;
  // Each optional part is cut off the front in the order the formatter expects, and whatever is
  // left over refuses the text. "1:.1f" loses ".1", then "f", and passes; "0:100" loses only its
  // "1" and fails on the remaining "00".
  spec.remove_prefix(1);
  if (!spec.empty() && spec[0] == '0') spec.remove_prefix(1);
  if (!spec.empty() && IsDigit(spec[0])) spec.remove_prefix(1);
  if (spec.size() >= 2 && spec[0] == '.' && IsDigit(spec[1])) spec.remove_prefix(2);
  if (!spec.empty() && (spec[0] == 'd' || spec[0] == 'f')) spec.remove_prefix(1);
  return spec.empty();
}

/// Empty when every brace of `text` is a placeholder the game fills in or a doubled one.
std::string PlaceholderProblem(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{' && text[i] != '}') continue;
    // A doubled brace is skipped as a pair, so in "{{0}" the opening pair is plain text and the
    // single closing brace is what gets reported.
    if (i + 1 < text.size() && text[i + 1] == text[i]) {
      ++i;
      continue;
    }
    // A closing brace met here has no opening one before it, so it never gets a partner and is
    // reported alone.
    std::size_t close = text[i] == '{' ? text.find('}', i) : std::string_view::npos;
    if (close != std::string_view::npos && IsPlaceholder(text.substr(i + 1, close - i - 1))) {
      i = close;
      continue;
    }
    std::string_view shown = text.substr(i, close == std::string_view::npos ? 1 : close - i + 1);
    return fmt::format(
        "\"{0}\" is not a placeholder the game fills in (such as {{0}}, {{1:02}} or "
        "{{0:.1f}}); a brace meant as text is written twice",
        shown.substr(0, 40));
  }
  return {};
}

/// Empty when `text` may be shown: not too long, and only placeholders the game fills in.
std::string TextProblem(const std::string& text) {
  if (text.size() > Locale::MAX_TEXT_BYTES)
    return fmt::format("the text is {0} bytes long; at most {1}", text.size(),
                       Locale::MAX_TEXT_BYTES);
  return PlaceholderProblem(text);
}

// Nested objects give dotted keys: {"menu":{"play":"Play"}} holds "menu.play".
bool Flatten(const nlohmann::json& node, const std::string& key, int depth, Table& table,
             std::string& problem) {
  // Recursion ends at a text or at the first problem. Entries added before a problem stay in
  // `table`, so a caller must drop the table when this returns false.
  if (node.is_string()) {
    std::string text = node.get<std::string>();
    problem = TextProblem(text);
    if (!problem.empty()) {
      problem = JsonPath(key) + ": " + problem;
      return false;
    }
    table[key] = std::move(text);
    return true;
  }
  if (!node.is_object()) {
    problem = fmt::format("{0}: expected a text or an object of texts, found {1}", JsonPath(key),
                          node.type_name());
    return false;
  }
  // The root object counts as depth 1, so with a limit of 8 a key can join at most eight nested
  // names; a ninth object inside the others is refused.
  if (depth > Locale::MAX_DEPTH) {
    problem =
        fmt::format("{0}: objects nested more than {1} deep", JsonPath(key), Locale::MAX_DEPTH);
    return false;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    // The root adds no leading dot. A flat name "a.b" and a "b" nested in "a" make the same key,
    // and the one visited later replaces the other.
    if (!Flatten(*it, key.empty() ? it.key() : key + "." + it.key(), depth + 1, table, problem))
      return false;
  }
  return true;
}

/// The texts of a language file, or nullopt with the problem, "<json-path>: <why>".
std::optional<Table> ParseTable(const std::filesystem::path& file, std::string& problem) {
  // A link in the folder may not lead the game to read a file outside it.
  engine::BoundedFile::Resolved inside =
      engine::BoundedFile::Resolve(file.parent_path().string(), file.filename().string());
  // `problem` must come in empty, because a non-empty one is what marks failure below. Each stage
  // runs only if the earlier ones left it empty, so the first problem is the one reported.
  engine::BoundedFile::Contents text;
  if (inside.problem.empty())
    text = engine::BoundedFile::Read(inside.path, Locale::MAX_FILE_BYTES);
  else
    text.problem = inside.problem;
  if (!text.bytes) {
    problem = "$: cannot be read (" + text.problem + ")";
    return std::nullopt;
  }
  std::optional<nlohmann::json> json =
      engine::JsonText::Parse<nlohmann::json>(*text.bytes, problem);
  Table table;
  if (!json) problem = "$: " + problem;
  if (json && !json->is_object()) problem = "$: expected an object of texts";
  if (json && problem.empty()) Flatten(*json, "", 1, table, problem);
  if (!problem.empty()) return std::nullopt;
  return table;
}

std::optional<Table> ReadTable(const std::filesystem::path& file) {
  std::string problem;
  std::optional<Table> table = ParseTable(file, problem);
  if (!table) engine::Log::Error("{0}: {1}; the game keeps its language", file.string(), problem);
  return table;
}

const Table& English() {
  State& state = TheState();
  // A refused English file is remembered as an empty table. Without that, every lookup that falls
  // through to English would read the file and log the error again.
  if (!state.english) {
    state.english = ReadTable(Locale::FileOf(Locale::ENGLISH));
    if (!state.english) state.english.emplace();
  }
  return *state.english;
}

void ReportFallback(std::string_view key) {
  State& state = TheState();
  std::string id = state.current + ":" + std::string(key);
  // The set refuses a duplicate id such as "de:menu.play", which keeps a label asked for in every
  // frame from filling the log. Switching language keeps the set; only a state reset empties it.
  if (!state.reportedFallbacks.insert(id).second) return;
  engine::Log::Info("{0}: {1}: no text; English shows instead",
                    Locale::FileOf(state.current).string(), JsonPath(std::string(key)));
}

}  // namespace

const std::filesystem::path& Locale::folder() {
  return TheState().folder;
}

void Locale::SetFolder(std::filesystem::path folder) {
  State& state = TheState();
  // Resetting the whole state also drops the cached English table, so the next lookup reads it
  // from the new folder. `folder` is taken by value, so an argument that came from the state's own
  // folder survives this line.
  state = State{};
  state.folder = std::move(folder);
}

std::filesystem::path Locale::FileOf(std::string_view code) {
  // The code is used as given; `Use` checks it with `IsCode` before building a path from it.
  return TheState().folder / (std::string(code) + ".json");
}

std::string Locale::FileProblem(const std::filesystem::path& file) {
  std::string problem;
  ParseTable(file, problem);
  return problem;
}

bool Locale::IsCode(std::string_view code) {
  return code.size() == 2 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool Locale::Use(const std::string& code) {
  State& state = TheState();
  // The code becomes part of a file name: only a plain code may, never a path.
  if (!IsCode(code)) {
    engine::Log::Error(
        "LOCALE: \"{0}\" is not a language code (two letters such as \"de\"); the "
        "game keeps its language",
        code);
    return false;
  }
  // English reads no file here and so cannot fail. Clearing the table is enough to send lookups on
  // to the English one.
  if (code == ENGLISH) {
    state.texts.clear();
    state.current = code;
    return true;
  }
  std::optional<Table> table = ReadTable(FileOf(code));
  if (!table) return false;
  // The state changes only after the file was read in full. Replacing the table ends the life of
  // texts that `Text` returned by reference from the old one, so a caller must copy what it keeps
  // across a switch.
  state.texts = std::move(*table);
  state.current = code;
  return true;
}

const std::string& Locale::Current() {
  return TheState().current;
}

std::vector<Locale::Language> Locale::Available() {
  std::vector<Language> languages;
  engine::BoundedFile::Listing listing =
      engine::BoundedFile::List(TheState().folder.string(), ".json");
  for (const std::string& line : listing.skipped) engine::Log::Error("{0}", line);
  for (const std::filesystem::path file : listing.files) {
    std::string code = file.stem().string();
    // English is left out here and added once after the loop, so it is on offer even when its file
    // is missing or refused.
    if (!IsCode(code) || code == ENGLISH) continue;
    // Each call reads and checks every other language file again, so its cost grows with the
    // folder and a refused file is logged each time.
    std::optional<Table> table = ReadTable(file);
    if (!table) continue;
    auto name = table->find(NAME_KEY);
    languages.push_back({code, name != table->end() ? name->second : code});
  }
  auto english = English().find(NAME_KEY);
  languages.push_back(
      {std::string(ENGLISH), english != English().end() ? english->second : "English"});
  std::sort(languages.begin(), languages.end(),
            [](const Language& a, const Language& b) { return a.code < b.code; });
  return languages;
}

const std::string& Locale::Text(std::string_view key) {
  const Table& texts = TheState().texts;
  if (auto it = texts.find(key); it != texts.end()) return it->second;
  const Table& english = English();
  if (auto it = english.find(key); it != english.end()) {
    // While English itself is current this is the normal path and not a fallback, so nothing is
    // reported.
    if (TheState().current != ENGLISH) ReportFallback(key);
    return it->second;
  }
  // A key nobody wrote shows as itself, so the gap is visible on screen and easy to find.
  static Table unknown;
  // The static table gives the returned reference something lasting to point at. Map entries do
  // not move when others are added, and a key already present is simply found again.
  return unknown.emplace(std::string(key), std::string(key)).first->second;
}

std::string Locale::Decimals(std::string number) {
  constexpr std::string_view KEY = "language.decimalSeparator";
  // A folder whose English file predates the key still writes numbers, with a point.
  const std::string& written = Text(KEY);
  // `Text` answers with the key itself when no file has it, which is how a missing separator is
  // recognised. Only the first point is replaced: "3.50" with "," becomes "3,50", and "12" stays
  // as it is.
  const std::string separator = written == KEY ? "." : written;
  size_t point = number.find('.');
  if (point != std::string::npos) number.replace(point, 1, separator);
  return number;
}

std::string Locale::FormatWith(std::string_view key, fmt::format_args args) {
  try {
    // Loading checks only the form of placeholders, not whether they fit the call. A text with
    // "{2}" given two arguments, or "{0:.1f}" given a whole number, throws here and the English
    // text is tried next.
    return fmt::vformat(Text(key), args);
  } catch (const fmt::format_error&) {
  }
  const Table& english = English();
  auto it = english.find(key);
  try {
    if (it != english.end()) return fmt::vformat(it->second, args);
  } catch (const fmt::format_error&) {
  }
  // Reached when English lacks the key or does not fit the arguments either; the caller gets the
  // bare key and never an exception for a bad format.
  return std::string(key);
}

void Locale::Reset() {
  TheState() = State{};
}

}  // namespace glacium
