#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// Persistent 32-bit ints and floats under text keys, kept in one JSON file:
/// `{"version":1,"int":{"Stars":0},"float":{"Volume":1.0}}`. Writes live in memory until `Save`.
class SettingsStore {
 public:
  /// What a key holds.
  enum class Type { NONE, INT, FLOAT };

  /// Reads `file`, never throwing. A missing file gives an empty store. A damaged one (not JSON,
  /// a number out of range, nested too deep, not shaped as a settings file) gives an empty store,
  /// one error line, and is kept as `<file>.corrupt`; a bad entry in a good file is skipped with
  /// one error line naming the key. Temporary files `<file>.tmp*` left by a cut-off save are
  /// removed.
  explicit SettingsStore(std::filesystem::path file = DefaultPath());

  /// `settings.json` in the user's data folder.
  static std::filesystem::path DefaultPath();

  /// The file this store reads and saves.
  const std::filesystem::path& file() const { return file_; }
  /// Whether the key holds a value of either type.
  bool HasKey(const std::string& key) const;
  /// The type the key holds; lets a caller tell a missing key from one of the other type.
  Type TypeOf(const std::string& key) const;
  /// The int under `key`, or `defaultValue` when the key is missing or holds a float.
  std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
  /// The float under `key`, or `defaultValue` when the key is missing or holds an int.
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  /// Stores an int, replacing whatever the key held.
  void SetInt(const std::string& key, std::int32_t value);
  /// Stores a float, replacing whatever the key held. A NaN or infinity, which the file cannot
  /// hold, is refused with one error line.
  void SetFloat(const std::string& key, float value);
  /// Removes the key; nothing happens when it is missing.
  void DeleteKey(const std::string& key);
  /// Removes every key.
  void DeleteAll();
  /// Writes the whole store to `<file>.tmp`, syncs it to disk and renames it over the file, so
  /// the file is always either the old or the new store. Makes missing folders (0700). Returns
  /// false with one error line when the store could not be made durable.
  bool Save() const;

 private:
  using Value = std::variant<std::int32_t, float>;

  void Load();
  void SetAside(const std::string& problem) const;

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
};

}  // namespace engine
