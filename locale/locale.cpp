#include "locale/locale.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/share_folder.h"

namespace glacium {

namespace {

using Table = std::map<std::string, std::string, std::less<>>;

struct State {
  std::filesystem::path folder = engine::ShareFolder::Path() / "content" / "locale";
  std::string current{Locale::ENGLISH};
  std::optional<Table> english;
  Table texts;
};

State& TheState() {
  static State state;
  return state;
}

// Nested objects give dotted keys: {"menu":{"play":"Play"}} holds "menu.play".
bool Flatten(const nlohmann::json& node, const std::string& path, Table& table,
             std::string& problem) {
  if (node.is_string()) {
    table[path] = node.get<std::string>();
    return true;
  }
  if (!node.is_object()) {
    problem = fmt::format("{0}: expected a text or an object of texts", path.empty() ? "$" : path);
    return false;
  }
  for (auto it = node.begin(); it != node.end(); ++it) {
    if (!Flatten(*it, path.empty() ? it.key() : path + "." + it.key(), table, problem))
      return false;
  }
  return true;
}

std::optional<Table> ReadTable(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Error("{0}: cannot be read; the game keeps its language", file.string());
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  std::optional<nlohmann::json> json = engine::JsonText::Parse<nlohmann::json>(text.str(), problem);
  Table table;
  if (json && !json->is_object()) problem = "$: expected an object of texts";
  if (json && problem.empty()) Flatten(*json, "", table, problem);
  if (!problem.empty()) {
    engine::Log::Error("{0}: {1}; the game keeps its language", file.string(), problem);
    return std::nullopt;
  }
  return table;
}

const Table& English() {
  State& state = TheState();
  if (!state.english) {
    state.english = ReadTable(state.folder / (std::string(Locale::ENGLISH) + ".json"));
    if (!state.english) state.english.emplace();
  }
  return *state.english;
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

bool Locale::Use(const std::string& code) {
  State& state = TheState();
  if (code == ENGLISH) {
    state.texts.clear();
    state.current = code;
    return true;
  }
  std::optional<Table> table = ReadTable(state.folder / (code + ".json"));
  if (!table) return false;
  state.texts = std::move(*table);
  state.current = code;
  return true;
}

const std::string& Locale::Current() {
  return TheState().current;
}

const std::string& Locale::Text(std::string_view key) {
  const Table& texts = TheState().texts;
  if (auto it = texts.find(key); it != texts.end()) return it->second;
  const Table& english = English();
  if (auto it = english.find(key); it != english.end()) return it->second;
  // A key nobody wrote shows as itself, so the gap is visible on screen and easy to find.
  static Table unknown;
  return unknown.emplace(std::string(key), std::string(key)).first->second;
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
