/*
 * Turns lesson JSON into a `Lesson` and back into text. Reading from disk and parsing a string
 * meet in `ReadRoot`, which walks title, levels and results with one `JsonReader`; a helper that
 * refuses something leaves the message in that reader and returns false, and the false travels up
 * until `ReadRoot` hands back the message without a lesson. Levels are checked against the
 * catalogue passed in, so a lesson is only valid for that catalogue. Writing goes straight from
 * the struct to JSON.
 */
#include "play/lesson_file.h"

#include <algorithm>
#include <cctype>

#include "engine/store/atomic_file.h"
#include "simulation/glacium_system.h"
#include "simulation/json_reader.h"

namespace glacium {

namespace {

// `ReadControls` and `Text` both index by this order, and `ReadControls` also takes index 2 to be
// the surface melt slider. Reordering the names here alone would set or write the wrong slider.
const char* const CONTROL_NAMES[] = {"snowfall", "oceanMelt", "surfaceMelt"};

/// The number of UTF-8 characters in `text` (the parser has already checked the encoding).
std::size_t Characters(const std::string& text) {
  // Counts the bytes that begin a character: UTF-8 continuation bytes have the top bits 10, so the
  // mask leaves 0x80. For "é", stored as 0xC3 0xA9, the first byte gives 0xC0 and counts, the
  // second gives 0x80 and does not, so the result is 1.
  return std::size_t(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool HasControlCharacter(const std::string& text) {
  // The cast matters where `char` is signed: the bytes of a letter such as "é" would be negative,
  // fall below 0x20 and be refused as control characters.
  return std::any_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

/// A text that must be given, on one line, and no longer than `maxCharacters`.
bool ReadLine(JsonReader& r, const Json& object, const std::string& at, const char* key,
              std::size_t maxCharacters, std::string& out) {
  if (!JsonReader::Find(object, key)) return r.Fail(JsonReader::Child(at, key), "missing");
  if (!r.ReadString(object, at, key, out)) return false;
  const std::string field = JsonReader::Child(at, key);
  if (out.empty()) return r.Fail(field, "must not be empty");
  if (HasControlCharacter(out)) return r.Fail(field, "must be one line of text");
  if (Characters(out) > maxCharacters)
    return r.Fail(field, "longer than " + std::to_string(maxCharacters) + " characters");
  return true;
}

/// A rate within the range its slider offers.
bool ReadRate(JsonReader& r, const Json& entry, const std::string& at, const char* key,
              float minimum, float maximum, std::optional<float>& out) {
  // An absent rate is no error: `out` stays empty, which keeps "not set" apart from a rate of 0.
  if (!JsonReader::Find(entry, key)) return true;
  float rate = 0.0f;
  if (!r.ReadFloat(entry, at, key, rate, minimum, maximum)) return false;
  out = rate;
  return true;
}

// Leaves `out` empty when the field is absent, so a given false stays different from no choice at
// all.
bool ReadFlag(JsonReader& r, const Json& entry, const std::string& at, const char* key,
              std::optional<bool>& out) {
  if (!JsonReader::Find(entry, key)) return true;
  bool flag = false;
  if (!r.ReadBool(entry, at, key, flag)) return false;
  out = flag;
  return true;
}

/// The sliders shown, by name, each at most once; surface melt only where the level has it.
bool ReadControls(JsonReader& r, const Json& entry, const std::string& at, const Level& level,
                  std::optional<LessonControls>& out) {
  const Json* list = r.FindArray(entry, at, "controls");
  // An absent list is fine and a value of the wrong type is not; the reader's state tells the two
  // apart.
  if (!list) return r.ok();
  const std::string listAt = JsonReader::Child(at, "controls");
  LessonControls controls;
  // Same order as `CONTROL_NAMES`, so the index of a name picks its flag: "oceanMelt" is found at
  // 1 and sets `controls.oceanMelt`. The flags must start false, or the first mention would count
  // as a repeat.
  bool* flags[] = {&controls.snowfall, &controls.oceanMelt, &controls.surfaceMelt};
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Json& name = (*list)[i];
    const std::string nameAt = JsonReader::Element(listAt, i);
    // An entry that is not a string matches no name and gets the same message as an unknown one.
    const auto known = std::find_if(std::begin(CONTROL_NAMES), std::end(CONTROL_NAMES),
                                    [&](const char* n) { return name.is_string() && name == n; });
    if (known == std::end(CONTROL_NAMES))
      return r.Fail(nameAt, "expected one of snowfall, oceanMelt, surfaceMelt");
    bool& flag = *flags[known - std::begin(CONTROL_NAMES)];
    if (flag) return r.Fail(nameAt, "named twice");
    if (known - std::begin(CONTROL_NAMES) == 2 && !level.greenlandMode)
      return r.Fail(nameAt, "only a Greenland level has a surface melt control");
    flag = true;
  }
  // An empty list arrives here with no flag set, and `out` then holds a value that shows no
  // slider, unlike an absent list, which leaves `out` empty.
  out = controls;
  return true;
}

/// One level of the lesson: a level of the catalogue not named before, with its settings; only
/// a level with an ice sheet takes rates and controls.
bool ReadLevel(JsonReader& r, const Json& entry, const std::string& at,
               const std::vector<Level>& catalogue, std::vector<LessonLevel>& out) {
  if (!r.RequireObject(entry, at) || !r.OnlyKeys(entry, at,
                                                 {"level", "snowfall", "oceanMelt", "surfaceMelt",
                                                  "controls", "labels", "instruments"}))
    return false;
  LessonLevel read;
  const std::string idAt = JsonReader::Child(at, "level");
  if (!JsonReader::Find(entry, "level")) return r.Fail(idAt, "missing");
  if (!r.ReadInt(entry, at, "level", read.level)) return false;
  const auto level = std::find_if(catalogue.begin(), catalogue.end(),
                                  [&](const Level& l) { return l.id == read.level; });
  if (level == catalogue.end())
    return r.Fail(idAt, "no level has the id " + std::to_string(read.level));
  // `out` holds the levels accepted so far, so the second of two entries with level 3 is the one
  // reported.
  if (std::any_of(out.begin(), out.end(),
                  [&](const LessonLevel& l) { return l.level == read.level; }))
    return r.Fail(idAt, "level " + std::to_string(read.level) + " is in the lesson twice");
  // The mere presence of one of these keys is refused here, whatever its value; "labels" and
  // "instruments" stay allowed.
  if (level->isQuiz || level->isDuckDrop) {
    for (const char* key : {"snowfall", "oceanMelt", "surfaceMelt", "controls"})
      if (JsonReader::Find(entry, key))
        return r.Fail(JsonReader::Child(at, key),
                      "only a level with an ice sheet has rates and controls");
  }
  // The sliders' own ranges, as the scene's driver keeps them.
  const GlaciumSystem slider;
  if (!ReadRate(r, entry, at, "snowfall", slider.minInputVolumeRate, slider.maxInputVolumeRate,
                read.snowfall) ||
      !ReadRate(r, entry, at, "oceanMelt", slider.minMeltRate, slider.maxMeltRate,
                read.oceanMelt) ||
      !ReadRate(r, entry, at, "surfaceMelt", slider.minSurfaceMeltRate, slider.maxSurfaceMeltRate,
                read.surfaceMelt) ||
      !ReadControls(r, entry, at, *level, read.controls) ||
      !ReadFlag(r, entry, at, "labels", read.labels) ||
      !ReadFlag(r, entry, at, "instruments", read.instruments))
    return false;
  // Appended only after each check has passed, so the repeat test for later entries sees complete
  // levels.
  out.push_back(read);
  return true;
}

bool ReadLevels(JsonReader& r, const Json& root, const std::vector<Level>& catalogue,
                std::vector<LessonLevel>& out) {
  const std::string at = JsonReader::Child("$", "levels");
  if (!JsonReader::Find(root, "levels")) return r.Fail(at, "missing");
  const Json* list = r.FindArray(root, "$", "levels");
  // The field is known to be present, so no list here means a wrong type, already recorded in the
  // reader.
  if (!list) return false;
  if (list->empty()) return r.Fail(at, "a lesson needs at least one level");
  // Tested before an entry is read: 24 levels pass, 25 are refused.
  if (list->size() > LessonFile::MAX_LEVELS)
    return r.Fail(at, "more than " + std::to_string(LessonFile::MAX_LEVELS) + " levels");
  for (std::size_t i = 0; i < list->size(); ++i)
    if (!ReadLevel(r, (*list)[i], JsonReader::Element(at, i), catalogue, out)) return false;
  return true;
}

/// The results folder must be absolute: a relative one would land wherever the game was started.
bool ReadResults(JsonReader& r, const Json& root, std::optional<LessonResults>& out) {
  const Json* it = JsonReader::Find(root, "results");
  if (!it) return true;
  const std::string at = JsonReader::Child("$", "results");
  LessonResults results;
  if (!r.RequireObject(*it, at) || !r.OnlyKeys(*it, at, {"folder", "classCode"}) ||
      !ReadLine(r, *it, at, "folder", LessonFile::MAX_FOLDER_BYTES, results.folder) ||
      !ReadLine(r, *it, at, "classCode", LessonFile::MAX_CLASS_CODE, results.classCode))
    return false;
  // `front()` needs a text that is not empty, which `ReadLine` has ensured.
  if (results.folder.front() != '/')
    return r.Fail(JsonReader::Child(at, "folder"),
                  "expected an absolute folder, as /media/usb/class-5b");
  if (!LessonFile::IsClassCode(results.classCode))
    return r.Fail(JsonReader::Child(at, "classCode"), "expected letters, digits or '-' only");
  out = std::move(results);
  return true;
}

LessonFile::Result ReadRoot(JsonReader& r, const std::optional<Json>& root,
                            const std::vector<Level>& catalogue) {
  // Without a root the reader already holds the reason, from loading or parsing.
  if (!root) return {std::nullopt, r.error()};
  Lesson lesson;
  // The chain stops at the first refusal, so its order decides what is reported: a bad title hides
  // a bad level.
  if (!r.OnlyKeys(*root, "$", {"title", "levels", "results"}) ||
      !ReadLine(r, *root, "$", "title", LessonFile::MAX_TITLE_CHARACTERS, lesson.title) ||
      !ReadLevels(r, *root, catalogue, lesson.levels) || !ReadResults(r, *root, lesson.results))
    return {std::nullopt, r.error()};
  return {std::move(lesson), {}};
}

}  // namespace

LessonFile::Result LessonFile::Read(const std::string& path, const std::vector<Level>& catalogue) {
  JsonReader r(path);
  std::optional<Json> root = r.Load();
  return ReadRoot(r, root, catalogue);
}

// `name` only labels the messages here; the content comes from `text` alone.
LessonFile::Result LessonFile::Parse(const std::string& name, const std::string& text,
                                     const std::vector<Level>& catalogue) {
  JsonReader r(name);
  std::optional<Json> root = r.Parse(text);
  return ReadRoot(r, root, catalogue);
}

// Checks nothing itself, so reading back depends on the lesson already keeping the reader's rules.
// Settings that hold no value get no key.
std::string LessonFile::Text(const Lesson& lesson) {
  Json levels = Json::array();
  for (const LessonLevel& level : lesson.levels) {
    Json entry = {{"level", level.level}};
    if (level.snowfall) entry["snowfall"] = *level.snowfall;
    if (level.oceanMelt) entry["oceanMelt"] = *level.oceanMelt;
    if (level.surfaceMelt) entry["surfaceMelt"] = *level.surfaceMelt;
    // Asks whether a choice was made, not whether a slider is shown: with all three hidden this
    // writes an empty list, which reads back as the same choice.
    if (level.controls) {
      Json controls = Json::array();
      const bool shown[] = {level.controls->snowfall, level.controls->oceanMelt,
                            level.controls->surfaceMelt};
      for (int i = 0; i < 3; ++i)
        if (shown[i]) controls.push_back(CONTROL_NAMES[i]);
      entry["controls"] = controls;
    }
    if (level.labels) entry["labels"] = *level.labels;
    if (level.instruments) entry["instruments"] = *level.instruments;
    levels.push_back(entry);
  }
  Json root = {{"title", lesson.title}, {"levels", levels}};
  if (lesson.results)
    root["results"] = {{"folder", lesson.results->folder},
                       {"classCode", lesson.results->classCode}};
  return root.dump(2) + "\n";
}

std::error_code LessonFile::Save(const std::filesystem::path& file, const Lesson& lesson) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  // A folder that already exists sets no error, so saving into it goes on to the write.
  if (error) return error;
  return engine::AtomicFile::Write(file, Text(lesson));
}

bool LessonFile::IsClassCode(const std::string& code) {
  // The empty test is needed because `all_of` is true for an empty text.
  return !code.empty() && code.size() <= MAX_CLASS_CODE &&
         std::all_of(code.begin(), code.end(), [](char c) {
           // `isalnum` is undefined for negative values, which a signed `char` gives for bytes
           // from 0x80 up.
           return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
         });
}

}  // namespace glacium
