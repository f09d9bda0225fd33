/*
 * Runs the game's own loaders over its content and asset folders and gathers what they object to;
 * an empty list means they found nothing. Run walks the CONTENT table, then the animators, the
 * level set, the languages and the text keys, and a problem in one file does not stop the rest. A
 * checker returns its problem as text, empty for none. The languages come before the text keys,
 * because the last step looks through the problems already found.
 */
#include "scenes/content_check.h"

#include <algorithm>
#include <filesystem>
#include <functional>

#include "engine/anim/animator_controller.h"
#include "engine/core/bounded_file.h"
#include "locale/locale.h"
#include "menus/level_list.h"
#include "play/lesson_file.h"
#include "play/level_file.h"
#include "quiz/questions_file.h"
#include "scenes/content_text_keys.h"
#include "scenes/duck_drop_layout_file.h"
#include "scenes/level_set_check.h"
#include "scenes/menu_content.h"
#include "scenes/scene_content.h"
#include "scenes/test_scene.h"
#include "scenes/test_scene_layout_file.h"
#include "shop/shop_file.h"
#include "simulation/snapshot_file.h"

namespace glacium {

namespace {

namespace fs = std::filesystem;

/// The problem with one file, empty when it reads.
using Checker = std::function<std::string(const std::string& path)>;

/// A kind of file: one file, or (ending in '/') every `.json` file of a folder.
struct Kind {
  // Relative to the content folder. It must not be empty, as FilesOf looks at its last character.
  const char* where;
  Checker check;
};

std::string ReadAnimator(const std::string& path) {
  engine::BoundedFile::Contents text =
      engine::BoundedFile::Read(path, engine::BoundedFile::MAX_CONTENT_BYTES);
  if (!text.bytes) return path + ": $: " + text.problem;
  std::string error;
  engine::AnimatorController::Parse(*text.bytes, path, &error);
  return error;
}

// FileProblem's text is put behind the path and a colon. Run searches for this prefix to learn
// whether the English file was refused, so the two have to change together.
std::string ReadLanguage(const std::string& path) {
  std::string problem = Locale::FileProblem(path);
  return problem.empty() ? problem : path + ": " + problem;
}

// A new loader adds its line here.
const Kind CONTENT[] = {
    {"levels/", [](const std::string& path) { return LevelFile::Read(path).error; }},
    {"snapshots/", [](const std::string& path) { return SnapshotFile::Read(path).error; }},
    {"shop.json", [](const std::string& path) { return ShopFile::Read(path).error; }},
    {TestScene::LAYOUT_FILE,
     [](const std::string& path) { return TestSceneLayoutFile::Read(path).error; }},
    {"scenes/menus.json",
     [](const std::string&) {
       std::string error;
       MenuContent::ReadMenus(&error);
       return error;
     }},
    {"map.json",
     [](const std::string&) {
       std::string error;
       MenuContent::ReadMap(&error);
       return error;
     }},
    {"quiz/questions.json",
     [](const std::string& path) {
       QuestionsFile::Result read = QuestionsFile::Read(path);
       std::string lines = read.error;
       // Slips are looked for even after a read error. All go into one problem, a line each: no
       // error and two slips give two lines with one break between them.
       for (const std::string& slip : QuestionsFile::AnswerSlips(path, read.questions))
         lines += (lines.empty() ? "" : "\n") + slip;
       return lines;
     }},
    {"lessons/",
     [](const std::string& path) {
       return LessonFile::Read(path, LevelList::Load(SceneContent::root()).levels).error;
     }},
    {"duckdrop.json", [](const std::string& path) { return DuckDropLayoutFile::Read(path).error; }},
    {"links.json",
     [](const std::string&) {
       std::string error;
       MenuContent::ReadLinks(&error);
       return error;
     }},
};

/// The files `where` names under `folder`, sorted; a folder's entries that are no regular file
/// inside it are problems.
std::vector<std::string> FilesOf(const fs::path& folder, const std::string& where,
                                 std::vector<std::string>& problems) {
  // A single file is returned without a look at the disk, so a missing one is left for its checker
  // to report.
  if (where.back() != '/') return {(folder / where).string()};
  engine::BoundedFile::Listing listing =
      engine::BoundedFile::List((folder / where).string(), ".json");
  problems.insert(problems.end(), listing.skipped.begin(), listing.skipped.end());
  return listing.files;
}

}  // namespace

std::vector<std::string> ContentCheck::Run(const std::string& contentFolder,
                                           const std::string& assetFolder) {
  // Has to come first: the lesson checker finds the levels through this root, and the menus, map
  // and links loaders are given no path.
  SceneContent::SetRoot(contentFolder);
  std::vector<std::string> problems;
  auto check = [&](const std::string& path, const Checker& checker) {
    std::string problem = checker(path);
    if (!problem.empty()) problems.push_back(problem);
  };
  for (const Kind& kind : CONTENT) {
    for (const std::string& path : FilesOf(contentFolder, kind.where, problems))
      check(path, kind.check);
  }
  // Animators lie under the asset folder, so they cannot be a row of CONTENT, whose places are
  // looked up in the content folder.
  for (const std::string& path : FilesOf(assetFolder, "anim/", problems)) check(path, ReadAnimator);
  for (std::string& problem : LevelSetCheck::Problems(contentFolder))
    problems.push_back(std::move(problem));
  for (const std::string& path : FilesOf(contentFolder, "locale/", problems))
    check(path, ReadLanguage);
  // A broken English file is named once, by the language check above.
  const std::string english = (fs::path(contentFolder) / ContentTextKeys::ENGLISH_FILE).string();
  // rfind from position 0 matches at the very start or not at all, so this asks whether a problem
  // begins with the English path.
  bool englishRefused = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
    return p.rfind(english + ": ", 0) == 0;
  });
  // Once the English file was refused, what Missing says of that file is dropped; its problems
  // with other files stay.
  for (std::string& problem : ContentTextKeys::Missing(contentFolder))
    if (!englishRefused || problem.rfind(english + ": ", 0) != 0)
      problems.push_back(std::move(problem));
  return problems;
}

}  // namespace glacium
