#include "locale/locale.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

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
  std::optional<Table> english;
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

// Nested objects give dotted keys: {"menu":{"play":"Play"}} holds "menu.play".
bool Flatten(const nlohmann::json& node, const std::string& key, int depth, Table& table,
             std::string& problem) {
  if (node.is_string()) {
    table[key] = node.get<std::string>();
    return true;
  }
  if (!node.is_object()) {
    problem = fmt::format("{0}: expected a text or an object of texts, found {1}", JsonPath(key),
                          node.type_name());
    return false;
  }
  if (depth > Locale::MAX_DEPTH) {
    problem =
        fmt::format("{0}: objects nested more than {1} deep", JsonPath(key), Locale::MAX_DEPTH);
    return false;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (!Flatten(*it, key.empty() ? it.key() : key + "." + it.key(), depth + 1, table, problem))
      return false;
  }
  return true;
}

/// The texts of a language file, or nullopt with the problem, "<json-path>: <why>".
std::optional<Table> ParseTable(const std::filesystem::path& file, std::string& problem) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    problem = "$: cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<nlohmann::json> json = engine::JsonText::Parse<nlohmann::json>(text.str(), problem);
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
  if (!state.english) {
    state.english = ReadTable(Locale::FileOf(Locale::ENGLISH));
    if (!state.english) state.english.emplace();
  }
  return *state.english;
}

void ReportFallback(std::string_view key) {
  State& state = TheState();
  std::string id = state.current + ":" + std::string(key);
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
  state = State{};
  state.folder = std::move(folder);
}

std::filesystem::path Locale::FileOf(std::string_view code) {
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
  if (code == ENGLISH) {
    state.texts.clear();
    state.current = code;
    return true;
  }
  std::optional<Table> table = ReadTable(FileOf(code));
  if (!table) return false;
  state.texts = std::move(*table);
  state.current = code;
  return true;
}

const std::string& Locale::Current() {
  return TheState().current;
}

std::vector<Locale::Language> Locale::Available() {
  std::vector<Language> languages;
  std::error_code error;
  for (std::filesystem::directory_iterator it(TheState().folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& file = it->path();
    std::string code = file.stem().string();
    if (file.extension() != ".json" || !IsCode(code) || code == ENGLISH) continue;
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
    if (TheState().current != ENGLISH) ReportFallback(key);
    return it->second;
  }
  // A key nobody wrote shows as itself, so the gap is visible on screen and easy to find.
  static Table unknown;
  return unknown.emplace(std::string(key), std::string(key)).first->second;
}

std::string Locale::Decimals(std::string number) {
  constexpr std::string_view KEY = "language.decimalSeparator";
  // A folder whose English file predates the key still writes numbers, with a point.
  const std::string& written = Text(KEY);
  const std::string separator = written == KEY ? "." : written;
  size_t point = number.find('.');
  if (point != std::string::npos) number.replace(point, 1, separator);
  return number;
}

std::string Locale::FormatWith(std::string_view key, fmt::format_args args) {
  try {
    return fmt::vformat(Text(key), args);
  } catch (const fmt::format_error&) {
  }
  const Table& english = English();
  auto it = english.find(key);
  try {
    if (it != english.end()) return fmt::vformat(it->second, args);
  } catch (const fmt::format_error&) {
  }
  return std::string(key);
}

void Locale::Reset() {
  TheState() = State{};
}

}  // namespace glacium
