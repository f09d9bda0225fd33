#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/settings_store.h"

namespace glacium {

/// The only access to stored progress and settings. Every getter writes its default into the
/// store when the key is missing (kept in memory until the next save). A key that holds the
/// other type, or an int the game never writes there (a flag other than 0 or 1, a negative
/// total, a text size other than 100, 125 or 150), reads as its default and is reported once per
/// opened store; the stored value is left as it is until a setter replaces it, so nothing is
/// lost by reading.
class PrefsManager {
 public:
  PrefsManager() = delete;

  /// Makes `file` the process's settings store, replacing any store opened before.
  static void Open(const std::filesystem::path& file);
  /// The process's store; opens the default file when nothing was opened yet.
  static engine::SettingsStore& Store();
  /// Writes the store to its file; false (with one error line) when it could not. Every setter
  /// that saves goes through here, so a failure is never lost.
  static bool Save();
  /// Why `store` holds something the game never writes (an int where a float goes, a flag of
  /// 2, a negative total, a volume above 1, a language that is no code), as "KEY: problem";
  /// empty when every key holds a value the game could have stored.
  static std::string StoredValueProblem(const engine::SettingsStore& store);
  /// Whether the latest save of the opened store failed: what the player sees is then not on the
  /// disk. Cleared by the next save that works.
  static bool SaveFailed();

  /// Master volume from 0 to 1, 1.0 = full (a stored value outside reads as 1, with one error
  /// line). Set does not save: a slider sets it on every step of a drag and saves once at the end.
  static float Volume();
  static void SetVolume(float value);
  /// Music on. Set saves.
  static bool PlayMusic();
  static void SetPlayMusic(bool value);

  /// Star total. Set saves. Sums that run past the int range stop at its end.
  static std::int32_t Stars();
  static void SetStars(std::int32_t value);
  /// Best stars earned in a level.
  static std::int32_t GetStarsForLevel(std::int32_t levelID);
  /// Raises the level's best to `numStars` and the total by the improvement, then saves; a
  /// value not above the best changes nothing.
  static void SetStarsForLevel(std::int32_t levelID, std::int32_t numStars);
  /// Adds to the star total and saves.
  static void AddStars(std::int32_t numStars);

  /// Point total, the shop's currency. Set saves. Sums that run past the int range stop at its
  /// end.
  static std::int32_t Points();
  static void SetPoints(std::int32_t value);
  /// Best score reached in a level.
  static std::int32_t GetPointsForLevel(std::int32_t levelID);
  /// Keeps `numPoints` as the level's best when it beats it, adds it to the total in every case,
  /// and saves.
  static void SetPointsForLevel(std::int32_t levelID, std::int32_t numPoints);
  /// Adds to the point total and saves.
  static void AddPoints(std::int32_t numPoints);

  /// Whether the level's science goal has been met in any run; a file from before goals reads
  /// as not met.
  static bool GoalMetInLevel(std::int32_t levelID);
  /// Records the goal as met and saves; a goal once met stays met.
  static void SetGoalMetInLevel(std::int32_t levelID);

  /// A separate high-score slot. Set saves.
  static std::int32_t DuckDropHighScore();
  static void SetDuckDropHighScore(std::int32_t value);

  /// Whether a penguin skin is bought. Set saves.
  static bool IsPenguinPurchased(std::int32_t id);
  static void SetPenguinPurchased(std::int32_t id, bool isPurchased);
  /// Id of the selected penguin skin. Set does not save; the next save of any key keeps it.
  static std::int32_t CurrentlySelectedPenguin();
  static void SetCurrentlySelectedPenguin(std::int32_t id);

  /// Whether a seal skin is bought. Set saves.
  static bool IsSealPurchased(std::int32_t id);
  static void SetSealPurchased(std::int32_t id, bool isPurchased);
  /// Id of the selected seal skin. Set saves.
  static std::int32_t CurrentlySelectedSeal();
  static void SetCurrentlySelectedSeal(std::int32_t id);

  /// Text size in percent of the authored size: 100, 125 or 150 (any other stored value reads
  /// as 100, with one error line). Set saves; a value outside the three stores 100.
  static std::int32_t TextSize();
  static void SetTextSize(std::int32_t percent);

  /// Teacher mode: every level unlocked. Set saves.
  static bool TeacherMode();
  static void SetTeacherMode(bool value);
  /// Every level open for the class on this computer, whatever the stars, without the rest of
  /// teacher mode. Set saves.
  static bool AllLevelsOpen();
  static void SetAllLevelsOpen(bool value);
  /// Reduce motion: no camera pan, no parallax, no shaking. Set saves.
  static bool ReduceMotion();
  static void SetReduceMotion(bool value);
  /// High contrast: outlined ice, shelf, bed and water, stronger colours and text. Set saves.
  static bool HighContrast();
  static void SetHighContrast(bool value);
  /// Voicing: the game speaks through the computer's voice. Off until the player turns it on.
  /// Set saves.
  static bool Voicing();
  static void SetVoicing(bool value);
  /// The parts of voicing, each on until turned off: details (the scene's summary and the
  /// focused widget's name and help), changes (the alerts) and hints (the tutorial's
  /// messages). Set saves.
  static bool VoicingDetails();
  static void SetVoicingDetails(bool value);
  static bool VoicingChanges();
  static void SetVoicingChanges(bool value);
  static bool VoicingHints();
  static void SetVoicingHints(bool value);
  /// The speaking rate in percent of the voice's usual rate.
  static constexpr std::int32_t MIN_VOICING_RATE = 50;
  static constexpr std::int32_t MAX_VOICING_RATE = 200;
  /// From `MIN_VOICING_RATE` to `MAX_VOICING_RATE`, 100 by default (a stored value outside reads
  /// as 100, with one error line). Set saves; a value outside is held to the range.
  static std::int32_t VoicingRate();
  static void SetVoicingRate(std::int32_t percent);
  /// The language the player chose, as its code ("de"); nullopt when none was chosen yet, "en"
  /// when the stored value is no code. Stored as the int "Language", the two letters packed as
  /// (first << 8) | second.
  static std::optional<std::string> Language();
  /// Stores a language code and saves; anything but two lowercase letters is refused and logged.
  static void SetLanguage(const std::string& code);

  /// Whether `name` may name a child in a class's results: 1 to 24 letters (accented Latin ones
  /// too), digits and spaces, not starting or ending with a space.
  static bool IsPlayerName(const std::string& name);
  /// The name stored for the class (`Player<classCode>`), empty when none or not a name.
  static std::string PlayerName(const std::string& classCode);
  /// Stores and saves the name for the class; false, storing nothing, when it is no name.
  static bool SetPlayerName(const std::string& classCode, const std::string& name);

 private:
  static std::int32_t ReadInt(const std::string& key, std::int32_t defaultValue);
  /// `value` when the game writes such values under `key`, else `defaultValue`, reported once.
  static std::int32_t InRange(const std::string& key, std::int32_t value,
                              std::int32_t defaultValue);
  static float ReadFloat(const std::string& key, float defaultValue);
  static void WriteInt(const std::string& key, std::int32_t value);
  static void ReportWrongType(const std::string& key, const char* expected);
};

}  // namespace glacium
