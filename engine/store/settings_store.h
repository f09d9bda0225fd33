#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// Persistent 32-bit ints, floats and short texts under text keys, kept in one JSON file:
/// `{"version":1,"int":{"Stars":0},"float":{"Volume":1.0}}`, with `"string":{...}` only when a
/// text is stored. Writes live in memory until `Save`.
class SettingsStore {
 public:
  /// What a key holds.
  enum class Type { NONE, INT, FLOAT, STRING };

  /// Reads `file`, never throwing. A missing file gives an empty store. A damaged one (not JSON,
  /// a number out of range, nested too deep, not shaped as a settings file) gives an empty store,
  /// one error line, and is kept as `<file>.corrupt`; a bad entry in a good file is skipped with
  /// one error line naming the key. Temporary files `<file>.tmp*` left by a cut-off save are
  /// removed.
  explicit SettingsStore(std::filesystem::path file = DefaultPath());

  /// `settings.json` in the user's data folder.
  static std::filesystem::path DefaultPath();
  /// The store a file holds, read strictly: nullopt with `problem` set (naming the field, as
  /// `int.Stars` or `version`) when the file is missing, larger than `MAX_STRICT_BYTES`, not a
  /// settings file, or holds any entry the lenient reading would skip. The file is left as it is.
  static std::optional<SettingsStore> ReadStrictly(const std::filesystem::path& file,
                                                   std::string& problem);
  /// The most a file read strictly may hold; a store of every level and skin is a few KB.
  static constexpr std::size_t MAX_STRICT_BYTES = std::size_t(1) << 20;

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
  /// The text under `key`, or `defaultValue` when the key is missing or holds a number.
  std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
  /// Stores a text of at most `MAX_STRING_BYTES`, replacing whatever the key held; a longer one
  /// is refused with one error line.
  void SetString(const std::string& key, const std::string& value);
  /// The longest text a key may hold; stored texts are names, not documents.
  static constexpr std::size_t MAX_STRING_BYTES = 256;
  /// Stores an int, replacing whatever the key held.
  void SetInt(const std::string& key, std::int32_t value);
  /// Stores a float, replacing whatever the key held. A NaN or infinity, which the file cannot
  /// hold, is refused with one error line.
  void SetFloat(const std::string& key, float value);
  /// Removes the key; nothing happens when it is missing.
  void DeleteKey(const std::string& key);
  /// Removes every key.
  void DeleteAll();
  /// Every key, sorted.
  std::vector<std::string> Keys() const;
  /// Takes every key and value of `other`, dropping its own; the file stays this store's.
  void ReplaceWith(const SettingsStore& other);
  /// Writes the whole store to `<file>.tmp`, syncs it to disk and renames it over the file, so
  /// the file is always either the old or the new store. Makes missing folders (0700). Returns
  /// false with one error line when the store could not be made durable.
  bool Save() const;
  /// Writes the store, the same way, to `file` instead of its own.
  bool SaveAs(const std::filesystem::path& file) const;

 private:
  using Value = std::variant<std::int32_t, float, std::string>;

  struct Strict {};
  SettingsStore(std::filesystem::path file, Strict) : file_(std::move(file)) {}
  void Load();
  void SetAside(const std::string& problem) const;

  std::filesystem::path file_;
  std::map<std::string, Value> values_;
};

}  // namespace engine
