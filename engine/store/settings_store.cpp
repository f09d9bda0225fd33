/*
 * Keeps typed settings in a sorted map in memory and moves them to and from one JSON file. There
 * are two ways in: the public constructor reads leniently, skipping bad entries and moving an
 * unusable file aside, while the strict reader rejects the file at the first problem and leaves it
 * untouched. Both share the same checks on single values, so they agree on what a valid int, float
 * or text is. Setters and deletions change only the map; nothing reaches the disk until a save,
 * which writes through the atomic file replacement.
 */
#include "engine/store/settings_store.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/bounded_file.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/store/atomic_file.h"

namespace engine {

namespace {
using nlohmann::json;

// Written by every save and required exactly by both readers, so raising it makes them refuse all
// files saved before.
constexpr int FILE_VERSION = 1;

std::filesystem::path WithSuffix(const std::filesystem::path& file, const char* suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// 0.1f is written as 0.1 rather than 0.10000000149011612, so the file stays readable by people.
double ShortestDouble(float value) {
  // Formatting the float gives the fewest digits that read back as the same float; parsing them as
  // a double gives the number the JSON writer then prints.
  std::string text = fmt::format("{}", value);
  double shortest = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), shortest);
  // The short form is used only if it narrows back to the same float; otherwise the exact widening
  // is stored, so a save and load never changes a value.
  return float(shortest) == value ? shortest : double(value);
}

// The parser keeps non-negative integers as unsigned and negative ones as signed, so each kind is
// compared in its own 64-bit type and nothing wraps before the check. 2147483647 and -2147483648
// pass, 2147483648 does not, and 1.0 is refused because it is not an integer.
bool IsInt32(const json& value) {
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    std::int64_t v = value.get<std::int64_t>();
    return v >= std::numeric_limits<std::int32_t>::min() &&
           v <= std::numeric_limits<std::int32_t>::max();
  }
  return value.is_number_unsigned() &&
         value.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int32_t>::max());
}

// Checked as a double first: a double beyond the float range has no float value at all.
bool IsFloat(const json& value) {
  // Whole numbers pass too, so a hand-edited `"Volume": 1` is a valid float. 1e39 is finite as a
  // double but above the float maximum of about 3.4e38, so it is refused.
  if (!value.is_number()) return false;
  double number = value.get<double>();
  return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

// A value as the file had it, for a log line; bytes that are not UTF-8 are shown replaced.
std::string Shown(const json& value) {
  return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Empty when the document has the shape of a settings file, else what is wrong with it.
std::string ShapeProblem(const json& document) {
  // Covers only faults that make the whole document unusable; single entries are left for `Load`
  // to judge. The object test comes first because the lookups below need an object.
  if (!document.is_object() || !document.contains("version")) {
    return "is not a settings file (no \"version\")";
  }
  const json& version = document["version"];
  if (!version.is_number_integer() || version.get<std::int64_t>() != FILE_VERSION) {
    return fmt::format("has version {0}; this game reads version {1}", Shown(version),
                       FILE_VERSION);
  }
  for (const char* section : {"int", "float", "string"}) {
    if (document.contains(section) && !document[section].is_object()) {
      return fmt::format("has \"{0}\" that is not an object", section);
    }
  }
  return {};
}

// The limit counts UTF-8 bytes, not characters, and is the same one `SetString` applies, so a text
// that can be stored can also be read back.
bool IsText(const json& value) {
  return value.is_string() &&
         value.get_ref<const std::string&>().size() <= SettingsStore::MAX_STRING_BYTES;
}

// The first field of a settings file that is not as the game writes it, as "int.KEY: problem";
// empty when none.
std::string EntryProblem(const json& document) {
  if (!document.is_object()) return "the file holds no JSON object";
  if (!document.contains("version")) return "version: missing";
  const json& version = document["version"];
  if (!version.is_number_integer() || version.get<std::int64_t>() != FILE_VERSION)
    return fmt::format("version: {0}, this game reads version {1}", Shown(version), FILE_VERSION);
  // Sections may be absent, but one that is present must be an object, because the loops below
  // look up keys in it. The `contains` tests also matter for the lookups themselves: `[]` on a
  // const document requires the key to exist.
  for (const char* section : {"int", "float", "string"}) {
    if (document.contains(section) && !document[section].is_object())
      return fmt::format("{0}: not an object", section);
  }
  if (document.contains("string")) {
    for (const auto& [key, value] : document["string"].items()) {
      if (!IsText(value))
        return fmt::format("string.{0}: {1} is not a short text", key, Shown(value));
      // Texts are compared with both number sections here, and floats with ints further down, so
      // each pair of sections is checked once for a shared key.
      if ((document.contains("int") && document["int"].contains(key)) ||
          (document.contains("float") && document["float"].contains(key)))
        return fmt::format("string.{0}: is also stored as a number", key);
    }
  }
  for (const char* section : {"int", "float"}) {
    if (!document.contains(section)) continue;
    for (const auto& [key, value] : document[section].items()) {
      bool isInt = std::string_view(section) == "int";
      if (isInt && !IsInt32(value))
        return fmt::format("int.{0}: {1} is not a 32-bit integer", key, Shown(value));
      if (!isInt && !IsFloat(value))
        return fmt::format("float.{0}: {1} is not a float", key, Shown(value));
      if (!isInt && document.contains("int") && document["int"].contains(key))
        return fmt::format("float.{0}: is also stored as an integer", key);
    }
  }
  // An unknown top-level field fails the strict reading, whereas `Load` ignores it.
  for (const auto& [field, value] : document.items()) {
    if (field != "version" && field != "int" && field != "float" && field != "string")
      return fmt::format("{0}: is no field of a settings file", field);
  }
  return {};
}
}  // namespace

std::optional<SettingsStore> SettingsStore::ReadStrictly(const std::filesystem::path& file,
                                                         std::string& problem) {
  BoundedFile::Contents contents = BoundedFile::Read(file.string(), MAX_STRICT_BYTES);
  if (!contents.bytes) {
    problem = contents.problem;
    return std::nullopt;
  }
  std::optional<json> parsed = JsonText::Parse<json>(*contents.bytes, problem);
  if (!parsed) {
    problem = "not valid JSON (" + problem + ")";
    return std::nullopt;
  }
  // Once this passes, every entry has the right type and range and no key appears twice, so the
  // loops below convert and store without checking again.
  problem = EntryProblem(*parsed);
  if (!problem.empty()) return std::nullopt;

  // The `Strict` constructor only records the path. The public one would delete temporaries, load
  // leniently and perhaps move the file aside.
  SettingsStore store(file, Strict{});
  // The section is held in a named object because `items()` only refers to it; a temporary in the
  // loop header could be gone before the first pass.
  const json ints = parsed->value("int", json::object());
  const json floats = parsed->value("float", json::object());
  for (const auto& [key, value] : ints.items()) store.values_[key] = value.get<std::int32_t>();
  for (const auto& [key, value] : floats.items()) store.values_[key] = float(value.get<double>());
  const json strings = parsed->value("string", json::object());
  for (const auto& [key, value] : strings.items()) store.values_[key] = value.get<std::string>();
  return store;
}

// Whatever `Load` throws ends here: entries already taken are dropped, so the store starts empty
// rather than half filled.
SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
  AtomicFile::RemoveStaleTemporaries(file_);
  try {
    Load();
  } catch (const std::exception& e) {
    // Nothing in a settings file may keep the game from starting.
    values_.clear();
    SetAside(std::string("could not be read (") + e.what() + ")");
  }
}

std::filesystem::path SettingsStore::DefaultPath() {
  return DataFolder::Path() / "settings.json";
}

bool SettingsStore::HasKey(const std::string& key) const {
  return values_.count(key) > 0;
}

// Lists the variant's alternatives by hand, with FLOAT as the fallback, so a new alternative needs
// its own test here and in `SaveAs`.
SettingsStore::Type SettingsStore::TypeOf(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return Type::NONE;
  if (std::holds_alternative<std::string>(found->second)) return Type::STRING;
  return std::holds_alternative<std::int32_t>(found->second) ? Type::INT : Type::FLOAT;
}

std::int32_t SettingsStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  // `get_if` gives null for any other type, so nothing is converted: a key holding the float 3.0
  // returns the default, not 3.
  const std::int32_t* value = std::get_if<std::int32_t>(&found->second);
  return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const float* value = std::get_if<float>(&found->second);
  return value ? *value : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key,
                                     const std::string& defaultValue) const {
  auto found = values_.find(key);
  if (found == values_.end()) return defaultValue;
  const std::string* value = std::get_if<std::string>(&found->second);
  return value ? *value : defaultValue;
}

void SettingsStore::SetString(const std::string& key, const std::string& value) {
  // A refused text leaves the key's earlier value in place; exactly 256 bytes is still accepted.
  if (value.size() > MAX_STRING_BYTES) {
    Log::Error("Settings: refused to store a text of {0} bytes under \"{1}\": at most {2}",
               value.size(), key, MAX_STRING_BYTES);
    return;
  }
  values_[key] = value;
}

void SettingsStore::SetInt(const std::string& key, std::int32_t value) {
  values_[key] = value;
}

void SettingsStore::SetFloat(const std::string& key, float value) {
  // Refusing here also keeps the earlier value, and means every float in the map passes `IsFloat`
  // when the file is read again.
  if (!std::isfinite(value)) {
    Log::Error("Settings: refused to store {0} under \"{1}\": not a finite number", value, key);
    return;
  }
  values_[key] = value;
}

void SettingsStore::DeleteKey(const std::string& key) {
  values_.erase(key);
}

void SettingsStore::DeleteAll() {
  values_.clear();
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

// Only the values are copied; `file_` stays, so a later `Save` writes them to this store's own
// file.
void SettingsStore::ReplaceWith(const SettingsStore& other) {
  values_ = other.values_;
}

bool SettingsStore::Save() const {
  return SaveAs(file_);
}

bool SettingsStore::SaveAs(const std::filesystem::path& file) const {
  json ints = json::object();
  json floats = json::object();
  json strings = json::object();
  // The map holds each key once with one type, so a key lands in exactly one section and the file
  // never has the duplicates the readers reject.
  for (const auto& [key, value] : values_) {
    if (const std::int32_t* i = std::get_if<std::int32_t>(&value))
      ints[key] = *i;
    else if (const float* f = std::get_if<float>(&value))
      floats[key] = ShortestDouble(*f);
    else
      strings[key] = std::get<std::string>(value);
  }
  json document = {{"version", FILE_VERSION}, {"int", ints}, {"float", floats}};
  // Written only when there is one, so a store of numbers alone keeps the file it always had.
  if (!strings.empty()) document["string"] = strings;
  std::string text;
  // `dump` throws on text that is not valid UTF-8. Building the whole text before touching the
  // disk means such a failure leaves the existing file alone.
  try {
    text = document.dump(2) + "\n";
  } catch (const json::type_error&) {
    Log::Error("Cannot save settings to {0}: a key is not valid UTF-8", file.string());
    return false;
  }

  // The folder comes first because `AtomicFile::Write` expects it to exist.
  std::error_code error = DataFolder::Create(file.parent_path());
  if (!error) error = AtomicFile::Write(file, text);
  if (error) {
    Log::Error("Cannot save settings to {0}: {1}", file.string(), error.message());
    return false;
  }
  DataFolder::Persist();
  return true;
}

// Expects `values_` to be empty, since the duplicate checks below take any key already there as
// coming from an earlier section of this file.
void SettingsStore::Load() {
  std::error_code error;
  bool present = std::filesystem::exists(file_, error);
  if (error) {
    Log::Error("Cannot read settings file {0}: {1}", file_.string(), error.message());
    return;
  }
  // A missing file is no error and logs nothing: the store simply starts empty.
  if (!present) return;
  if (!std::filesystem::is_regular_file(file_, error)) {
    // Not ours to move aside; saving over it will fail and say so.
    Log::Error("Settings file {0} is not a regular file; starting with empty settings",
               file_.string());
    return;
  }

  std::ifstream in(file_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // This catches a file that could not be opened. An empty file passes, because copying nothing
  // marks `text` as failed and not `in`, and is left for the parser to judge.
  if (!in) return SetAside("cannot be read");

  std::string problem;
  std::optional<json> parsed = JsonText::Parse<json>(text.str(), problem);
  if (!parsed) return SetAside("is not valid JSON (" + problem + ")");
  const json& document = *parsed;
  problem = ShapeProblem(document);
  if (!problem.empty()) return SetAside(problem);

  // A bad entry costs only that key: the rest of the player's progress is still good.
  const json ints = document.value("int", json::object());
  const json floats = document.value("float", json::object());
  for (const auto& [key, value] : ints.items()) {
    if (!IsInt32(value)) {
      Log::Error("Settings file {0}: skipped \"{1}\": {2} is not a 32-bit integer", file_.string(),
                 key, Shown(value));
      continue;
    }
    values_[key] = value.get<std::int32_t>();
  }
  for (const auto& [key, value] : floats.items()) {
    // Sections load in the order int, float, string, and the first to claim a key keeps it: with
    // `Stars` as int 3 and float 2.5, the store holds 3 and the float is logged and skipped.
    if (!IsFloat(value) || values_.count(key)) {
      const char* why = values_.count(key) ? "is also stored as an integer" : "is not a float";
      Log::Error("Settings file {0}: skipped \"{1}\": {2} {3}", file_.string(), key, Shown(value),
                 why);
      continue;
    }
    values_[key] = float(value.get<double>());
  }
  const json strings = document.value("string", json::object());
  for (const auto& [key, value] : strings.items()) {
    // By now the map holds both ints and floats, so one lookup finds a clash with either.
    if (!IsText(value) || values_.count(key)) {
      const char* why = values_.count(key) ? "is also stored as a number" : "is not a short text";
      Log::Error("Settings file {0}: skipped \"{1}\": {2}", file_.string(), key, why);
      continue;
    }
    values_[key] = value.get<std::string>();
  }
}

// The damaged file is moved aside rather than left for the next save to overwrite, so the
// player's progress can still be recovered from it by hand.
void SettingsStore::SetAside(const std::string& problem) const {
  std::filesystem::path aside = WithSuffix(file_, ".corrupt");
  std::error_code error;
  // The overload with an error code does not throw on a failed rename, which matters because the
  // constructor calls this from its catch block. An earlier `.corrupt` file is replaced, so only
  // the latest one is kept.
  std::filesystem::rename(file_, aside, error);
  if (error) {
    Log::Error(
        "Settings file {0} {1}; it could not be moved aside ({2}); starting with empty "
        "settings",
        file_.string(), problem, error.message());
  } else {
    Log::Error("Settings file {0} {1}; kept it as {2} and started with empty settings",
               file_.string(), problem, aside.string());
  }
}

}  // namespace engine
