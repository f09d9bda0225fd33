/*
 * Keeps progress and settings in one process-wide typed key store and guards what is read from it.
 * Getters built on `ReadInt` get a type check, then the check that `STORED_RANGES` sets for the
 * key; whatever fails reads as a default and is logged once, with the stored value untouched.
 * `WriteInt` changes memory and saves at once, while a bare `SetInt` or `SetFloat` on the store
 * waits for the next save. `StoredValueProblem` applies the same table to a store handed in,
 * without touching the process's own.
 */
#include "progress/prefs_manager.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <memory>
#include <set>
#include <string_view>

#include "engine/core/log.h"

namespace glacium {

namespace {
using Type = engine::SettingsStore::Type;

// What belongs to one opened file. `Open` replaces it whole, so the reported keys and the save
// flag start afresh with the new file.
struct OpenStore {
  explicit OpenStore(const std::filesystem::path& file) : settings(file) {}
  engine::SettingsStore settings;
  // Keys of the wrong type already reported, so a getter polled every frame does not flood the
  // log.
  std::set<std::string> reportedKeys;
  bool saveFailed = false;
};

// Null until `Open` or the first `Store()` call. Private helpers that use `store->` directly rely
// on an earlier `Store()` call in the same path.
std::unique_ptr<OpenStore> store;

std::string KeyFor(const char* prefix, std::int32_t id) {
  return prefix + std::to_string(id);
}

constexpr const char* LANGUAGE_KEY = "Language";
// Followed by a lesson's class code: the name a child goes by in that class's results.
constexpr const char* PLAYER_KEY = "Player";
// Counted in characters, not bytes: 24 accented letters take 48 bytes in UTF-8 and still fit.
constexpr std::size_t MAX_PLAYER_NAME = 24;
// The store packs a language code into one int, so it keeps only codes of two lowercase letters
// (which is what the game's languages are named by); English is what a bad value reads as.
constexpr const char* ENGLISH = "en";

bool IsLanguageCode(std::string_view code) {
  return code.size() == 2 &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

bool IsFlag(std::int32_t value) {
  return value == 0 || value == 1;
}
bool IsCount(std::int32_t value) {
  return value >= 0;
}
bool IsLevelStars(std::int32_t value) {
  return value >= 0 && value <= 3;
}
bool IsTextSize(std::int32_t percent) {
  return percent == 100 || percent == 125 || percent == 150;
}
bool IsVoicingRate(std::int32_t percent) {
  return percent >= PrefsManager::MIN_VOICING_RATE && percent <= PrefsManager::MAX_VOICING_RATE;
}

/// The values the game writes under a key, or under a key made of a prefix and an id
/// ("Stars12"). A stored value outside them was written by hand or by something else.
struct StoredRange {
  const char* key;
  bool withId;
  bool (*accepts)(std::int32_t);
  const char* described;
};

// "Stars" and "Points" stand twice: the bare key is the total, the key with an id is one level's
// best. No key can match both rows, so their order does not matter. An int key without a row
// passes `InRange` whatever its value, so a new key needs a row here to be checked. The text for
// the speaking rate repeats `MIN_VOICING_RATE` and `MAX_VOICING_RATE` and has to change with them.
constexpr StoredRange STORED_RANGES[] = {
    {"PlayMusic", false, IsFlag, "0 or 1"},
    {"teacherMode", false, IsFlag, "0 or 1"},
    {"ReduceMotion", false, IsFlag, "0 or 1"},
    {"HighContrast", false, IsFlag, "0 or 1"},
    {"AllLevelsOpen", false, IsFlag, "0 or 1"},
    {"TextSize", false, IsTextSize, "100, 125 or 150"},
    {"Voicing", false, IsFlag, "0 or 1"},
    {"VoicingDetails", false, IsFlag, "0 or 1"},
    {"VoicingChanges", false, IsFlag, "0 or 1"},
    {"VoicingHints", false, IsFlag, "0 or 1"},
    {"VoicingRate", false, IsVoicingRate, "50 to 200"},
    {"Stars", false, IsCount, "0 or more"},
    {"Points", false, IsCount, "0 or more"},
    {"DuckDropHighScore", false, IsCount, "0 or more"},
    {"currentPenguin", false, IsCount, "0 or more"},
    {"currentSeal", false, IsCount, "0 or more"},
    {"Stars", true, IsLevelStars, "0 to 3"},
    {"Points", true, IsCount, "0 or more"},
    {"Penguin", true, IsFlag, "0 or 1"},
    {"Seal", true, IsFlag, "0 or 1"},
    {"Goal", true, IsFlag, "0 or 1"},
};

/// Whether `key` is `prefix` followed by a decimal id, as `KeyFor` makes it.
bool IsKeyWithId(const std::string& key, std::string_view prefix) {
  // The bare prefix is refused here, so "Stars" stays the total's key and never counts as a
  // level's.
  if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
  // Index of the first digit, past a minus sign if there is one: 5 for "Stars12", 6 for "Stars-3".
  // For "Stars-" it equals the length, and the key is refused.
  std::size_t digits = prefix.size() + (key[prefix.size()] == '-' ? 1 : 0);
  return digits < key.size() && std::all_of(key.begin() + std::ptrdiff_t(digits), key.end(),
                                            [](char c) { return c >= '0' && c <= '9'; });
}

const StoredRange* RangeOf(const std::string& key) {
  for (const StoredRange& range : STORED_RANGES) {
    if (range.withId ? IsKeyWithId(key, range.key) : key == range.key) return &range;
  }
  return nullptr;
}

// A stored total plus a level's result: a file may already hold a total near the end of the int
// range, and wrapping round would turn a rich player's money negative.
std::int32_t SaturatedSum(std::int32_t total, std::int64_t added) {
  // Added in 64 bits, then clamped: 2147483000 + 1000 gives 2147484000, which is held to
  // 2147483647.
  return std::int32_t(std::clamp<std::int64_t>(std::int64_t(total) + added,
                                               std::numeric_limits<std::int32_t>::min(),
                                               std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

// A reference got from `Store()` earlier dangles after this, because the old store is destroyed.
void PrefsManager::Open(const std::filesystem::path& file) {
  store = std::make_unique<OpenStore>(file);
}

engine::SettingsStore& PrefsManager::Store() {
  if (!store) Open(engine::SettingsStore::DefaultPath());
  return store->settings;
}

bool PrefsManager::Save() {
  const bool saved = Store().Save();
  store->saveFailed = !saved;
  return saved;
}

bool PrefsManager::SaveFailed() {
  return store && store->saveFailed;
}

void PrefsManager::ReportWrongType(const std::string& key, const char* expected) {
  // `insert` yields true only the first time. The set is shared with the range checks, so a key
  // logs one line in all, whichever check it fails first.
  if (!store->reportedKeys.insert(key).second) return;
  engine::Log::Error("PREFS MANAGER: {0} does not hold {1}; reading its default", key, expected);
}

// The type is asked first, so a float or a text is neither converted nor overwritten. A missing
// key gets the default in memory without a save, so polling a getter does not write the file.
std::int32_t PrefsManager::ReadInt(const std::string& key, std::int32_t defaultValue) {
  switch (Store().TypeOf(key)) {
    case Type::NONE:
      Store().SetInt(key, defaultValue);
      return defaultValue;
    case Type::INT:
      return InRange(key, Store().GetInt(key, defaultValue), defaultValue);
    case Type::FLOAT:
    case Type::STRING:
      break;
  }
  ReportWrongType(key, "an integer");
  return defaultValue;
}

std::int32_t PrefsManager::InRange(const std::string& key, std::int32_t value,
                                   std::int32_t defaultValue) {
  const StoredRange* range = RangeOf(key);
  if (!range || range->accepts(value)) return value;
  if (store->reportedKeys.insert(key).second)
    engine::Log::Error("PREFS MANAGER: {0} holds {1}, not {2}; reading {3}", key, value,
                       range->described, defaultValue);
  return defaultValue;
}

// Stops at the first bad key. Unlike `ReadInt` it only looks: it writes no defaults and logs
// nothing.
std::string PrefsManager::StoredValueProblem(const engine::SettingsStore& checked) {
  for (const std::string& key : checked.Keys()) {
    const bool isInt = checked.TypeOf(key) == Type::INT;
    if (checked.TypeOf(key) == Type::STRING) {
      if (!key.starts_with(PLAYER_KEY) || !IsPlayerName(checked.GetString(key)))
        return key + ": the game stores no such text";
      continue;
    }
    if (key == "Volume") {
      const float volume = checked.GetFloat(key, -1.0f);
      if (isInt || volume < 0.0f || volume > 1.0f) return key + ": not a float from 0 to 1";
      continue;
    }
    if (!isInt) return key + ": the game stores no float under this key";
    const std::int32_t value = checked.GetInt(key);
    if (key == LANGUAGE_KEY) {
      std::string code{char((value >> 8) & 0xff), char(value & 0xff)};
      // The masks above drop higher bits: 0x16465 would decode to "de" just as 0x6465 does. The
      // bounds on `value` refuse it.
      if (value < 0 || value > 0xffff || !IsLanguageCode(code))
        return key + ": " + std::to_string(value) + " is no language code";
      continue;
    }
    const StoredRange* range = RangeOf(key);
    if (range && !range->accepts(value))
      return fmt::format("{0}: {1}, not {2}", key, value, range->described);
  }
  return {};
}

// An int is not converted: "Volume" holding the int 1 is reported and reads as the default. Range
// is left to the caller, as `STORED_RANGES` covers ints only.
float PrefsManager::ReadFloat(const std::string& key, float defaultValue) {
  switch (Store().TypeOf(key)) {
    case Type::NONE:
      Store().SetFloat(key, defaultValue);
      return defaultValue;
    case Type::FLOAT:
      return Store().GetFloat(key, defaultValue);
    case Type::INT:
    case Type::STRING:
      break;
  }
  ReportWrongType(key, "a float");
  return defaultValue;
}

// Saves the whole store, so values set earlier in memory reach the file too. The result is dropped
// here; `SaveFailed` tells it.
void PrefsManager::WriteInt(const std::string& key, std::int32_t value) {
  Store().SetInt(key, value);
  Save();
}

float PrefsManager::Volume() {
  const float volume = ReadFloat("Volume", 1.0f);
  if (volume >= 0.0f && volume <= 1.0f) return volume;
  if (store->reportedKeys.insert("Volume").second)
    engine::Log::Error("PREFS MANAGER: Volume holds {0}, not 0 to 1; reading 1", volume);
  return 1.0f;
}

void PrefsManager::SetVolume(float value) {
  Store().SetFloat("Volume", value);
}

bool PrefsManager::PlayMusic() {
  return ReadInt("PlayMusic", 1) != 0;
}

void PrefsManager::SetPlayMusic(bool value) {
  WriteInt("PlayMusic", value ? 1 : 0);
}

std::int32_t PrefsManager::Stars() {
  return ReadInt("Stars", 0);
}

void PrefsManager::SetStars(std::int32_t value) {
  WriteInt("Stars", value);
}

std::int32_t PrefsManager::GetStarsForLevel(std::int32_t levelID) {
  return ReadInt(KeyFor("Stars", levelID), 0);
}

void PrefsManager::SetStarsForLevel(std::int32_t levelID, std::int32_t numStars) {
  // Only the gain over the old best counts: a best of 2 raised to 3 adds 1 to the total, and a
  // replay with 3 adds nothing. The best is read before either key changes, and 64 bits keep the
  // subtraction from overflowing.
  const std::int64_t improvement = std::int64_t(numStars) - GetStarsForLevel(levelID);
  if (improvement <= 0) return;
  // Both keys go into one save so the total and the level's best cannot be stored apart.
  Store().SetInt("Stars", SaturatedSum(Stars(), improvement));
  WriteInt(KeyFor("Stars", levelID), numStars);
}

void PrefsManager::AddStars(std::int32_t numStars) {
  SetStars(SaturatedSum(Stars(), numStars));
}

bool PrefsManager::GoalMetInLevel(std::int32_t levelID) {
  return ReadInt(KeyFor("Goal", levelID), 0) == 1;
}

void PrefsManager::SetGoalMetInLevel(std::int32_t levelID) {
  // Skips the save when the goal is already met. A stored value other than 1 reads as not met and
  // is replaced.
  if (!GoalMetInLevel(levelID)) WriteInt(KeyFor("Goal", levelID), 1);
}

std::int32_t PrefsManager::Points() {
  return ReadInt("Points", 0);
}

void PrefsManager::SetPoints(std::int32_t value) {
  WriteInt("Points", value);
}

std::int32_t PrefsManager::GetPointsForLevel(std::int32_t levelID) {
  return ReadInt(KeyFor("Points", levelID), 0);
}

// Each result adds in full, unlike stars: with a best of 500 and a total of 1000, a result of 400
// leaves the best and makes the total 1400. A new best is only in memory until `SetPoints` saves
// both keys together.
void PrefsManager::SetPointsForLevel(std::int32_t levelID, std::int32_t numPoints) {
  if (numPoints > GetPointsForLevel(levelID)) Store().SetInt(KeyFor("Points", levelID), numPoints);
  SetPoints(SaturatedSum(Points(), numPoints));
}

void PrefsManager::AddPoints(std::int32_t numPoints) {
  SetPoints(SaturatedSum(Points(), numPoints));
}

std::int32_t PrefsManager::DuckDropHighScore() {
  return ReadInt("DuckDropHighScore", 0);
}

void PrefsManager::SetDuckDropHighScore(std::int32_t value) {
  WriteInt("DuckDropHighScore", value);
}

bool PrefsManager::IsPenguinPurchased(std::int32_t id) {
  return ReadInt(KeyFor("Penguin", id), 0) != 0;
}

void PrefsManager::SetPenguinPurchased(std::int32_t id, bool isPurchased) {
  WriteInt(KeyFor("Penguin", id), isPurchased ? 1 : 0);
}

std::int32_t PrefsManager::CurrentlySelectedPenguin() {
  return ReadInt("currentPenguin", 0);
}

void PrefsManager::SetCurrentlySelectedPenguin(std::int32_t id) {
  Store().SetInt("currentPenguin", id);
}

bool PrefsManager::IsSealPurchased(std::int32_t id) {
  return ReadInt(KeyFor("Seal", id), 0) != 0;
}

void PrefsManager::SetSealPurchased(std::int32_t id, bool isPurchased) {
  WriteInt(KeyFor("Seal", id), isPurchased ? 1 : 0);
}

std::int32_t PrefsManager::CurrentlySelectedSeal() {
  return ReadInt("currentSeal", 0);
}

void PrefsManager::SetCurrentlySelectedSeal(std::int32_t id) {
  WriteInt("currentSeal", id);
}

std::int32_t PrefsManager::TextSize() {
  return ReadInt("TextSize", 100);
}

void PrefsManager::SetTextSize(std::int32_t percent) {
  WriteInt("TextSize", IsTextSize(percent) ? percent : 100);
}

bool PrefsManager::TeacherMode() {
  return ReadInt("teacherMode", 0) > 0;
}

void PrefsManager::SetTeacherMode(bool value) {
  WriteInt("teacherMode", value ? 1 : 0);
}

bool PrefsManager::AllLevelsOpen() {
  return ReadInt("AllLevelsOpen", 0) > 0;
}

void PrefsManager::SetAllLevelsOpen(bool value) {
  WriteInt("AllLevelsOpen", value ? 1 : 0);
}

bool PrefsManager::ReduceMotion() {
  return ReadInt("ReduceMotion", 0) > 0;
}

void PrefsManager::SetReduceMotion(bool value) {
  WriteInt("ReduceMotion", value ? 1 : 0);
}

bool PrefsManager::HighContrast() {
  return ReadInt("HighContrast", 0) > 0;
}

void PrefsManager::SetHighContrast(bool value) {
  WriteInt("HighContrast", value ? 1 : 0);
}

bool PrefsManager::Voicing() {
  return ReadInt("Voicing", 0) > 0;
}

void PrefsManager::SetVoicing(bool value) {
  WriteInt("Voicing", value ? 1 : 0);
}

bool PrefsManager::VoicingDetails() {
  return ReadInt("VoicingDetails", 1) > 0;
}

void PrefsManager::SetVoicingDetails(bool value) {
  WriteInt("VoicingDetails", value ? 1 : 0);
}

bool PrefsManager::VoicingChanges() {
  return ReadInt("VoicingChanges", 1) > 0;
}

void PrefsManager::SetVoicingChanges(bool value) {
  WriteInt("VoicingChanges", value ? 1 : 0);
}

bool PrefsManager::VoicingHints() {
  return ReadInt("VoicingHints", 1) > 0;
}

void PrefsManager::SetVoicingHints(bool value) {
  WriteInt("VoicingHints", value ? 1 : 0);
}

std::int32_t PrefsManager::VoicingRate() {
  return ReadInt("VoicingRate", 100);
}

// Setting holds to the nearest end, reading does not: 250 passed here stores 200, but 250 already
// in the file reads as 100.
void PrefsManager::SetVoicingRate(std::int32_t percent) {
  WriteInt("VoicingRate", std::clamp(percent, MIN_VOICING_RATE, MAX_VOICING_RATE));
}

std::optional<std::string> PrefsManager::Language() {
  // Asked before `ReadInt`, which would store 0 for a missing key; the next call would then find a
  // key and report English in place of no choice.
  if (!Store().HasKey(LANGUAGE_KEY)) return std::nullopt;
  const std::int32_t packed = ReadInt(LANGUAGE_KEY, 0);
  std::string code{char((packed >> 8) & 0xff), char(packed & 0xff)};
  if (packed >= 0 && packed <= 0xffff && IsLanguageCode(code)) return code;
  // A key of the wrong type arrives here as 0 and was already reported by `ReadInt`, so `insert`
  // fails and no second line is logged.
  if (store->reportedKeys.insert(LANGUAGE_KEY).second)
    engine::Log::Error("PREFS MANAGER: {0} holds {1}, which is no language code; reading English",
                       LANGUAGE_KEY, packed);
  return std::string(ENGLISH);
}

void PrefsManager::SetLanguage(const std::string& code) {
  if (!IsLanguageCode(code)) {
    engine::Log::Error("PREFS MANAGER: \"{0}\" is no language code; the stored language stays",
                       code);
    return;
  }
  // "de" packs as (100 << 8) | 101 = 25701, which `Language` splits again with the same shift and
  // masks.
  WriteInt(LANGUAGE_KEY, (std::int32_t(code[0]) << 8) | std::int32_t(code[1]));
}

bool PrefsManager::IsPlayerName(const std::string& name) {
  // Letters of the game's languages (Latin letters, with accents) count one each.
  std::size_t characters = 0;
  // `i` steps by bytes and `characters` by letters: an accented letter takes two bytes and counts
  // one, so "né" is 3 bytes and 2 characters.
  for (std::size_t i = 0; i < name.size(); ++characters) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (std::isalnum(c) || c == ' ') {
      ++i;
      continue;
    }
    if (c != 0xC3 && c != 0xC4 && c != 0xC5) return false;
    if (i + 1 >= name.size()) return false;
    const unsigned char next = static_cast<unsigned char>(name[i + 1]);
    // U+00C0 to U+017F, less the multiplication and division signs.
    if (next < 0x80 || next > 0xBF || (c == 0xC3 && (next == 0x97 || next == 0xB7))) return false;
    i += 2;
  }
  // The count is tested first, since `front` and `back` need a string that is not empty.
  return characters > 0 && characters <= MAX_PLAYER_NAME && name.front() != ' ' &&
         name.back() != ' ';
}

std::string PrefsManager::PlayerName(const std::string& classCode) {
  // Read without the steps of `ReadInt`: a missing or bad name writes no default and logs nothing
  // here.
  const std::string stored = Store().GetString(PLAYER_KEY + classCode);
  return IsPlayerName(stored) ? stored : std::string();
}

bool PrefsManager::SetPlayerName(const std::string& classCode, const std::string& name) {
  if (!IsPlayerName(name)) return false;
  Store().SetString(PLAYER_KEY + classCode, name);
  Save();
  return true;
}

}  // namespace glacium
