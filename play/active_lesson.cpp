/*
 * Holds the open lesson and the child's name in one state shared by the whole game, and answers
 * from it which levels are offered, in what order and with what settings. Opening or closing a
 * lesson stops the recording and forgets the name, so `SetPlayerName` has to follow `Open` for
 * results to be recorded.
 */
#include "play/active_lesson.h"

#include <algorithm>

#include "records/results_recorder.h"

namespace glacium {

namespace {

struct OpenLesson {
  std::optional<Lesson> lesson;
  std::string playerName;
};

// Built on first use, so it is ready whichever caller comes first.
OpenLesson& State() {
  static OpenLesson state;
  return state;
}

}  // namespace

// A lesson records only once its child is named; another lesson, or none, ends the recording.
void ActiveLesson::Open(Lesson lesson) {
  ResultsRecorder::Stop();
  State() = {std::move(lesson), {}};
}

void ActiveLesson::Close() {
  ResultsRecorder::Stop();
  State() = {};
}

const Lesson* ActiveLesson::Current() {
  return State().lesson ? &*State().lesson : nullptr;
}

const LessonLevel* ActiveLesson::SettingsOf(int levelID) {
  const Lesson* lesson = Current();
  if (!lesson) return nullptr;
  auto found = std::find_if(lesson->levels.begin(), lesson->levels.end(),
                            [levelID](const LessonLevel& l) { return l.level == levelID; });
  return found == lesson->levels.end() ? nullptr : &*found;
}

bool ActiveLesson::Offers(int levelID) {
  return !Current() || SettingsOf(levelID);
}

std::optional<int> ActiveLesson::NextAfter(int levelID) {
  const LessonLevel* at = SettingsOf(levelID);
  if (!at) return std::nullopt;
  const std::vector<LessonLevel>& levels = Current()->levels;
  // `at` points into this same vector, so the difference is its index. In a lesson of three, the
  // last entry gives 2 + 1 = 3, which is past the end.
  const std::size_t next = std::size_t(at - levels.data()) + 1;
  if (next >= levels.size()) return std::nullopt;
  return levels[next].level;
}

Level ActiveLesson::Applied(const Level& level) {
  Level applied = level;
  const LessonLevel* settings = SettingsOf(level.id);
  if (!settings) return applied;
  // Only a rate the lesson leaves unset keeps the level's own; a 0 written in the lesson counts as
  // set.
  applied.inputVolume = settings->snowfall.value_or(level.inputVolume);
  applied.meltRate = settings->oceanMelt.value_or(level.meltRate);
  applied.surfaceMeltRate = settings->surfaceMelt.value_or(level.surfaceMeltRate);
  // The three switches are replaced together or not at all.
  if (settings->controls) {
    applied.enableInputVolume = settings->controls->snowfall;
    applied.enableMeltRate = settings->controls->oceanMelt;
    applied.enableSurfaceMeltRate = settings->controls->surfaceMelt;
  }
  return applied;
}

std::string ActiveLesson::ResultsFolder() {
  const Lesson* lesson = Current();
  return lesson && lesson->results ? lesson->results->folder : std::string();
}

std::string ActiveLesson::ClassCode() {
  const Lesson* lesson = Current();
  return lesson && lesson->results ? lesson->results->classCode : std::string();
}

const std::string& ActiveLesson::PlayerName() {
  return State().playerName;
}

void ActiveLesson::SetPlayerName(std::string name) {
  State().playerName = std::move(name);
  // The name is stored first, since the recorder is started with it. An empty name or a lesson
  // without a results folder starts nothing.
  if (!ResultsFolder().empty() && !State().playerName.empty())
    ResultsRecorder::Start(ResultsFolder(), ClassCode(), State().playerName);
}

}  // namespace glacium
