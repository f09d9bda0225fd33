// glacium: the game. Parses the command line strictly, brings up the engine, registers the
// scenes and runs them in a window or headless; a headless run ends with one JSON summary line.
// A page in the browser has no command line beyond the lesson it names: the game starts at
// the intro, or at the map with that lesson.
#ifndef __EMSCRIPTEN__
#include <CLI/CLI.hpp>
#endif
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "behaviours/state_behaviours.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/script.h"
#include "engine/input/script_recorder.h"
#include "engine/platform/accessible_page.h"
#include "engine/platform/analytics.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/documents_folder.h"
#include "engine/platform/runtime.h"
#include "engine/store/settings_store.h"
#include "instruments/series_csv.h"
#include "locale/language_choice.h"
#include "locale/locale.h"
#include "menus/level_list.h"
#include "play/active_lesson.h"
#include "play/lesson_address.h"
#include "play/lesson_file.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "progress/prefs_manager.h"
#include "records/class_report.h"
#include "records/results_recorder.h"
#include "scenes/accessible_document.h"
#include "scenes/build_order.h"
#include "scenes/content_check.h"
#include "scenes/describe_file.h"
#include "scenes/map_scene.h"
#include "scenes/quiz_scene.h"
#include "scenes/run_summary.h"
#include "scenes/scene_content.h"
#include "scenes/scene_narrator.h"
#include "scenes/settings_panel.h"
#include "scenes/test_scene_controls.h"
#include "scenes/voicing_subsystem.h"

namespace {

constexpr int EXIT_BAD_INPUT = 2;
// The generator's own start, so a run without --seed plays as it always has.
constexpr std::uint32_t DEFAULT_SEED = 12345;
// A headless run whose progress could not be saved.
constexpr int EXIT_NOT_SAVED = 3;
struct CommandLine {
  std::string scene;
  std::string level;
  bool headless = false;
  std::string size = "1280x720";
  std::optional<long long> frames;
  std::optional<double> seconds;
  double frameDt = 1.0 / 60.0;
  std::string script;
  std::string screenshot;
  std::string prefs;
  std::string content;
  std::optional<std::uint32_t> seed;
  std::string log;
  std::string logLevel = "error";
  std::string analytics;
  bool touchControls = false;
  std::string checkContent;
  std::optional<std::uint32_t> monkey;
  std::string renderer = "accelerated";
  std::string lang;
  std::string record;
  std::string replay;
  std::string describe;
  bool langGiven = false;
  std::string classReport;
  std::string reportOut;
  std::string lesson;
  std::string checkLesson;
  std::optional<std::string> lessonAddress;
};

#ifndef __EMSCRIPTEN__
// A window or frame side; a larger one costs more memory than a classroom PC has.
constexpr int MAX_SIDE = 8192;

/// Empty when `value` is a size the game can open, else why not.
std::string SizeProblem(const std::string& value) {
  static const std::regex form(R"((\d{1,5})x(\d{1,5}))");
  std::smatch m;
  if (!std::regex_match(value, m, form)) return "expected WxH, for example 1280x720";
  int w = std::stoi(m[1]), h = std::stoi(m[2]);
  if (w < 64 || h < 64 || w > MAX_SIDE || h > MAX_SIDE)
    return fmt::format("each side must be from 64 to {0} pixels", MAX_SIDE);
  return {};
}

void DefineOptions(CLI::App& app, CommandLine& line) {
  auto* scene = app.add_option("--scene", line.scene, "Start at this scene instead of the intro");
  auto* level = app.add_option("--level", line.level, "Start this level, as Go on the map does");
  scene->excludes(level);
  app.add_flag("--headless", line.headless, "No window or sound; virtual clock");
  auto* size =
      app.add_option("--size", line.size, "Window size in pixels, WxH")
          ->check(CLI::Validator([](std::string& value) { return SizeProblem(value); }, "WxH"));
  auto* frames =
      app.add_option("--frames", line.frames, "Frames to run")->check(CLI::PositiveNumber);
  auto* seconds = app.add_option("--seconds", line.seconds, "Seconds of game time to run")
                      ->check(CLI::PositiveNumber);
  frames->excludes(seconds);
  app.add_option("--frame-dt", line.frameDt,
                 "Headless: seconds between drawn pictures (the game's frames are always 1/60 s, "
                 "so the game plays alike at any value)")
      ->check(CLI::Range(0.0001, 1.0));
  auto* script = app.add_option("--script", line.script, "Input script for a headless run")
                     ->check(CLI::ExistingFile);
  app.add_option("--screenshot", line.screenshot, "Write the last frame to this PNG file");
  app.add_option("--prefs", line.prefs, "Settings file (default: in the user's data folder)");
  app.add_option("--content", line.content, "Content folder")->check(CLI::ExistingDirectory);
  auto* seed = app.add_option("--seed", line.seed, "Seed of the random numbers (default 12345)");
  app.add_option("--log", line.log, "Also write the log to this file");
  // The game's progress lines are for developers; a player's terminal shows only errors.
  app.add_option("--log-level", line.logLevel,
                 "Lowest level printed to the terminal: error (default) or info")
      ->check(CLI::IsMember({"error", "info"}));
  app.add_option("--analytics", line.analytics, "Analytics events file");
  auto* touch = app.add_flag("--touch-controls", line.touchControls, "Screen-quarter touch input");
  auto* monkey =
      app.add_option(
             "--monkey", line.monkey,
             "Headless soak run: random presses, drags and keys over every scene, from SEED")
          ->needs(app.get_option("--headless"));
  app.add_option("--check-content", line.checkContent,
                 "Read every content file of DIR (default: the content folder), print each "
                 "problem and exit non-zero on any")
      ->expected(0, 1)
      ->type_name("[DIR]");
  auto* lesson = app.add_option("--lesson", line.lesson,
                                "Open this lesson file: the map opens with its levels")
                     ->excludes(scene);
  app.add_option("--lesson-address", line.lessonAddress,
                 "The browser's ?lesson=NAME.json: the lesson file the page fetched from beside "
                 "the game; a refused one is logged and the game starts without it")
      ->excludes(lesson)
      ->excludes(scene);
  app.add_option("--check-lesson", line.checkLesson,
                 "Read this lesson file, print its problem and exit non-zero on one");
  app.add_option("--renderer", line.renderer,
                 "Renderer of the window: accelerated (the GPU's, software where there is none) "
                 "or software; headless runs always draw in software")
      ->check(CLI::IsMember({"software", "accelerated"}));
  auto* lang = app.add_option("--lang", line.lang,
                              "Language of this run, by code (en, de...), in place of the stored "
                              "or the system's; not stored");
  app.add_option("--record", line.record,
                 "Write what the player does to FILE (a script with the seed and start options "
                 "at its top), for --replay")
      ->excludes(monkey);
  app.add_option("--describe", line.describe,
                 "Write every summary and alert the game would speak to FILE, with its game "
                 "time, one a line, in the run's language");
  auto* report = app.add_option("--class-report", line.classReport,
                                "Read every results file of the class's FOLDER and write one "
                                "report page and a CSV beside it, then exit")
                     ->type_name("FOLDER");
  app.add_option("--out", line.reportOut,
                 "The class report's page (default: class-report.html in the folder)")
      ->needs(report);
  app.add_option("--replay", line.replay,
                 "Play a file written by --record again, with its seed and start options")
      ->check(CLI::ExistingFile)
      ->needs(app.get_option("--headless"))
      ->excludes(scene)
      ->excludes(level)
      ->excludes(size)
      ->excludes(script)
      ->excludes(seed)
      ->excludes(touch)
      ->excludes(lesson)
      ->excludes(monkey)
      ->excludes(lang);
}
#endif

engine::Runtime::Options RuntimeOptions(const CommandLine& line) {
  engine::Runtime::Options options;
  options.headless = line.headless;
  std::sscanf(line.size.c_str(), "%dx%d", &options.width, &options.height);
  options.frames = line.frames;
  options.seconds = line.seconds;
  options.frameDt = line.frameDt;
  options.screenshotPath = line.screenshot;
  options.monkeySeed = line.monkey;
  options.softwareRenderer = line.renderer == "software";
  options.windowClass = GLACIUM_APP_ID;
  options.windowIcon = "art/glacium_icon.svg";
  return options;
}

/// The first line of a record: what a replay needs to start the same run.
std::string RecordFields(const CommandLine& line) {
  std::string fields =
      fmt::format("version={0} seed={1} size={2} lang={3}", GLACIUM_VERSION,
                  line.seed.value_or(DEFAULT_SEED), line.size, glacium::Locale::Current());
  if (!line.level.empty()) fields += " level=" + line.level;
  if (!line.scene.empty()) fields += " scene=" + line.scene;
  if (line.touchControls) fields += " touch-controls=1";
  if (!line.lesson.empty()) fields += " lesson=" + line.lesson;
  return fields;
}

#ifndef __EMSCRIPTEN__
/// Reads a `--replay` file: its input becomes the run's script and its first line the run's
/// seed and start options. False, with "FILE:LINE: problem" in `error`, when it cannot be.
bool ReadReplay(CommandLine& line, std::optional<engine::Script>& script, std::string& error) {
  script = engine::Script::Load(line.replay, &error);
  if (!script) return false;
  const auto& fields = script->recordFields();
  if (fields.empty()) {
    error = line.replay + ":1: not a record of glacium --record (its first line is not \"" +
            engine::Script::RECORD_MARK + " ...\")";
    return false;
  }
  for (const auto& [key, value] : fields) {
    std::string problem;
    if (key == "seed") {
      std::uint32_t seed = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size())
        problem = "expected a whole number from 0 to 4294967295";
      line.seed = seed;
    } else if (key == "size") {
      problem = SizeProblem(value);
      line.size = value;
    } else if (key == "level") {
      line.level = value;
    } else if (key == "scene") {
      line.scene = value;
    } else if (key == "lesson") {
      line.lesson = value;
    } else if (key == "lang") {
      line.lang = value;
    } else if (key == "touch-controls") {
      line.touchControls = value == "1";
    } else if (key != "version") {
      problem = "unknown field";
    }
    if (!problem.empty()) {
      error = fmt::format("{0}:1: {1}={2}: {3}", line.replay, key, value, problem);
      return false;
    }
  }
  if (!fields.contains("seed")) {
    error = line.replay + ":1: the record names no seed";
    return false;
  }
  if (fields.contains("level") && fields.contains("scene")) {
    error = line.replay + ":1: the record names both a level and a scene";
    return false;
  }
  if (auto version = fields.find("version");
      version != fields.end() && version->second != GLACIUM_VERSION)
    std::cerr << "glacium: " << line.replay << " was recorded by another version of glacium; "
              << "the run may go differently\n";
  return true;
}
#endif

/// A replay without a limit of its own runs to the record's quit, or a second past its last
/// line in a record cut short.
void LimitReplay(const CommandLine& line, const engine::Script& script,
                 engine::Runtime::Options& options) {
  if (line.frames || line.seconds) return;
  double end = script.events().empty() ? 0.0 : script.events().back().time;
  options.seconds = end + 1.0;
}

// `--content` when given, else the root the scene content already has.
std::string ContentFolder(const CommandLine& line) {
  return line.content.empty() ? glacium::SceneContent::root() : line.content;
}

/// Where an option's value came from, for messages: the command line or the replayed record.
std::string Given(const CommandLine& line, const std::string& option, const std::string& value) {
  if (line.replay.empty()) return "--" + option + " " + value;
  return "--replay " + line.replay + ":1: " + option + "=" + value;
}

/// The level `--level` names, or nullopt with the one-line problem in `error`.
std::optional<glacium::Level> ChosenLevel(const CommandLine& line, std::string& error) {
  const std::string given = Given(line, "level", line.level);
  int id = 0;
  auto [end, problem] =
      std::from_chars(line.level.data(), line.level.data() + line.level.size(), id);
  if (problem != std::errc() || end != line.level.data() + line.level.size()) {
    error = given + ": expected a level id (a whole number)";
    return std::nullopt;
  }
  glacium::LevelCatalog::Result found = glacium::LevelCatalog::Find(ContentFolder(line), id);
  if (!found.level) {
    error = given + ": " + found.error;
    return std::nullopt;
  }
  // A quiz that cannot read its questions would not start, so the run is refused.
  std::string questions = glacium::QuizScene::QuestionsProblem(*found.level);
  if (!questions.empty()) {
    error = given + ": " + questions;
    return std::nullopt;
  }
  return found.level;
}

/// The language of the run: `--lang` when given, else the stored choice or the system's. False,
/// with the problem in `error`, when `--lang` names no language on offer or one whose file is
/// refused.
bool ApplyLanguage(const CommandLine& line, std::string& error) {
  if (!line.langGiven) {
    glacium::LanguageChoice::ApplyAtStart();
    return true;
  }
  if (!glacium::Locale::IsCode(line.lang)) {
    error = Given(line, "lang", line.lang.empty() ? "\"\"" : line.lang) +
            ": expected a language code of two small letters, for example de";
    return false;
  }
  const std::filesystem::path file = glacium::Locale::FileOf(line.lang);
  std::error_code ignored;
  if (std::filesystem::exists(file, ignored)) {
    std::string problem = glacium::Locale::FileProblem(file);
    if (problem.empty() && glacium::Locale::Use(line.lang)) return true;
    error = Given(line, "lang", line.lang) + ": " + file.string() + ": " + problem;
    return false;
  }
  if (line.lang == glacium::Locale::ENGLISH) return glacium::Locale::Use(line.lang);
  std::string codes;
  for (const glacium::Locale::Language& language : glacium::Locale::Available())
    codes += (codes.empty() ? "" : ", ") + language.code;
  error = Given(line, "lang", line.lang) + ": no such language; on offer: " + codes;
  return false;
}

/// The lesson at `file`, read against the content folder's levels; the problem in `error`.
std::optional<glacium::Lesson> ReadLesson(const CommandLine& line, const std::string& file,
                                          std::string& error) {
  const std::vector<glacium::Level> levels = glacium::LevelList::Load(ContentFolder(line)).levels;
  glacium::LessonFile::Result read = glacium::LessonFile::Read(file, levels);
  error = read.error;
  return read.lesson;
}

#ifndef __EMSCRIPTEN__
/// `--check-lesson`: the lesson's problem, or one line saying it reads; exit status 2 on a problem.
int CheckLesson(const CommandLine& line) {
  engine::Log::SetQuiet(true);
  std::string problem;
  if (!ReadLesson(line, line.checkLesson, problem)) {
    std::cout << problem << "\n";
    return EXIT_BAD_INPUT;
  }
  std::cout << line.checkLesson << ": the lesson reads\n";
  return 0;
}

/// `--check-content`: every problem on its own line, exit status 2 when there is any.
int CheckContent(const CommandLine& line) {
  // A folder given to `--check-content` itself wins over `--content`.
  std::string folder = line.checkContent.empty() ? ContentFolder(line) : line.checkContent;
  engine::Log::SetQuiet(true);
  std::vector<std::string> problems =
      glacium::ContentCheck::Run(folder, engine::AssetFolder::root());
  for (const std::string& problem : problems) std::cout << problem << "\n";
  if (problems.empty()) std::cout << folder << ": every content file reads\n";
  return problems.empty() ? 0 : EXIT_BAD_INPUT;
}

/// `--class-report`: the page and the CSV, each line left out named, exit status 2 when no
/// report could be written.
int ClassReport(const CommandLine& line) {
  const std::filesystem::path folder = line.classReport;
  const std::filesystem::path page =
      line.reportOut.empty() ? folder / "class-report.html" : std::filesystem::path(line.reportOut);
  glacium::ClassReport report;
  std::string problem = glacium::ClassReport::Write(folder, page, report);
  for (const std::string& skipped : report.Problems()) std::cerr << skipped << "\n";
  if (!problem.empty()) {
    std::cerr << "glacium: --class-report " << problem << "\n";
    return EXIT_BAD_INPUT;
  }
  std::cout << fmt::format("{0} records from {1} files ({2} lines left out): {3}, {4}\n",
                           report.Statements(), report.Files(), report.Problems().size(),
                           page.string(), glacium::ClassReport::CsvPath(page).string());
  return 0;
}

#endif

/// Runs the game as `line` asks, with `script` (a replay's) as its input when given.
int Play(CommandLine& line, std::optional<engine::Script> script) {
  if (!line.log.empty() && !engine::Log::OpenFile(line.log)) {
    std::cerr << "glacium: --log " << line.log << ": cannot open the file for writing\n";
    return EXIT_BAD_INPUT;
  }
  std::unique_ptr<glacium::DescribeFile> described;
  if (!line.describe.empty()) {
    std::string problem;
    described = glacium::DescribeFile::Open(line.describe, &problem);
    if (!described) {
      std::cerr << "glacium: --describe " << problem << "\n";
      return EXIT_BAD_INPUT;
    }
  }
  const std::uint32_t seed = line.seed.value_or(DEFAULT_SEED);
  engine::Random::InitState(seed);
  if (!line.analytics.empty()) engine::Analytics::SetFile(line.analytics);
  // Results an earlier lesson left waiting go to their folder now, if it is back.
  glacium::ResultsRecorder::Flush();
  glacium::SceneContent::SetRoot(ContentFolder(line));
  // The texts of a content folder's fields are in its own locale folder; one without it shows
  // the game's.
  if (const std::filesystem::path texts = std::filesystem::path(line.content) / "locale";
      !line.content.empty() && std::filesystem::is_directory(texts))
    glacium::Locale::SetFolder(texts);
  glacium::TestSceneControls::useScreenSpaceInput = line.touchControls;
  glacium::PrefsManager::Open(line.prefs.empty() ? engine::SettingsStore::DefaultPath()
                                                 : std::filesystem::path(line.prefs));
  // The settings store clears its own; a saved data file's is left by a run killed while saving.
  glacium::SeriesCsv::RemoveStaleTemporaries(engine::DocumentsFolder::Path());
  glacium::SettingsPanel::ApplyStoredTextSize();
  glacium::SettingsPanel::ApplyStoredContrast();
  std::string languageProblem;
  if (!ApplyLanguage(line, languageProblem)) {
    std::cerr << "glacium: " << languageProblem << "\n";
    return EXIT_BAD_INPUT;
  }

  std::optional<glacium::Level> level;
  if (!line.level.empty()) {
    std::string problem;
    level = ChosenLevel(line, problem);
    if (!level) {
      std::cerr << "glacium: " << problem << "\n";
      return EXIT_BAD_INPUT;
    }
  }

  if (!line.lesson.empty()) {
    std::string problem;
    std::optional<glacium::Lesson> lesson = ReadLesson(line, line.lesson, problem);
    if (!lesson) {
      std::cerr << "glacium: " << Given(line, "lesson", line.lesson) << ": " << problem << "\n";
      return EXIT_BAD_INPUT;
    }
    glacium::ActiveLesson::Open(std::move(*lesson));
  }

  // The page cannot show an exit status: the child gets the normal game, the console the reason.
  if (line.lessonAddress) {
    const std::string& name = *line.lessonAddress;
    std::string problem = glacium::LessonAddress::NameProblem(name);
    std::optional<glacium::Lesson> lesson;
    if (problem.empty()) lesson = ReadLesson(line, glacium::LessonAddress::PathOf(name), problem);
    if (lesson)
      glacium::ActiveLesson::Open(std::move(*lesson));
    else
      engine::Log::Error("?lesson={0}: {1}", name, problem);
  }

  engine::Runtime::Options options = RuntimeOptions(line);
  if (!line.script.empty()) {
    std::string problem;
    script = engine::Script::Load(line.script, &problem);
    if (!script) {
      std::cerr << "glacium: --script " << problem << "\n";
      return EXIT_BAD_INPUT;
    }
  }
  if (script && !line.replay.empty()) LimitReplay(line, *script, options);
  options.script = std::move(script);
  std::unique_ptr<engine::ScriptRecorder> recorder;
  if (!line.record.empty()) {
    std::string problem;
    recorder = engine::ScriptRecorder::Open(line.record, RecordFields(line), &problem);
    if (!recorder) {
      std::cerr << "glacium: --record " << problem << "\n";
      return EXIT_BAD_INPUT;
    }
    options.recorder = recorder.get();
  }
  // Every error line names what it takes to play the run again.
  std::string context = fmt::format("seed {0}", seed);
  if (recorder) context += ", recording to " + recorder->path();
  if (!line.replay.empty()) context += ", replaying " + line.replay;
  engine::Log::SetErrorContext(context);
  engine::Log::Info("glacium {0}: {1}", GLACIUM_VERSION, context);
  auto runtime = std::make_unique<engine::Runtime>(std::move(options));
  std::string error;
  if (!runtime->Open(&error)) {
    std::cerr << "glacium: " << error << " (" << context << ")\n";
    return 1;
  }
  // What the narrator says goes to the --describe file, the voice (silent until voicing is
  // switched on) and, in a browser, the page's hidden document.
  auto voicingSubsystem = std::make_unique<glacium::VoicingSubsystem>();
  glacium::VoicingSubsystem* voicing = voicingSubsystem.get();
  runtime->engine().AddSubsystem(std::move(voicingSubsystem));
  glacium::AccessibleDocument* document = nullptr;
  if (engine::AccessiblePage::Available()) {
    auto made = std::make_unique<glacium::AccessibleDocument>(glacium::AccessibleDocument::Page{
        engine::AccessiblePage::Show, engine::AccessiblePage::Announce});
    document = made.get();
    runtime->engine().AddSubsystem(std::move(made));
  }
  glacium::SceneNarrator::SetListener(
      [file = described.get(), voicing, document](float time, std::string_view kind,
                                                  const std::string& text) {
        if (file) file->Write(time, kind, text);
        voicing->Narrated(kind, text);
        if (document) document->Narrated(kind, text);
      });
  glacium::StateBehaviours::Register();
  glacium::RegisterScenes(runtime->engine());
  std::string first = !line.scene.empty()                ? line.scene
                      : glacium::ActiveLesson::Current() ? glacium::MapScene::NAME
                                                         : glacium::FIRST_SCENE;
  if (runtime->engine().BuildIndexOf(first) < 0) {
    std::cerr << "glacium: " << Given(line, "scene", first) << ": no scene of that name\n";
    return EXIT_BAD_INPUT;
  }
  runtime->engine().LoadSceneNow(first);
  // The start scene's game manager takes the level across, as the map's Go button does.
  if (level)
    runtime->engine()
        .activeScene()
        .CreateGameObject("LevelLauncher")
        ->AddComponent<glacium::LevelLauncher>(std::move(*level));
  long long frames = runtime->Run();
  if (!line.headless) {
#ifdef __EMSCRIPTEN__
    // The page runs the frames from here on, after main has returned: the runtime stays.
    [[maybe_unused]] engine::Runtime* kept = runtime.release();
#endif
    return 0;
  }
  std::cout << glacium::RunSummary::Gather(frames).dump() << std::endl;
  if (glacium::PrefsManager::SaveFailed()) {
    std::cerr << "glacium: progress could not be saved to "
              << glacium::PrefsManager::Store().file().string() << "\n";
    return EXIT_NOT_SAVED;
  }
  return 0;
}

}  // namespace

#ifdef __EMSCRIPTEN__
int main(int argc, char** argv) {
  engine::Log::SetConsoleLevel(engine::Log::Level::ERROR);
  CommandLine line;
  // The page passes only the lesson its address names.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::string_view(argv[i]) == "--lesson-address") line.lessonAddress = argv[i + 1];
  return Play(line, std::nullopt);
}
#else
int main(int argc, char** argv) {
  // Past a file-size limit a write fails with an error the save reports, instead of the signal
  // ending the game with a half-written file.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app("Glacium: an ice sheet flows from its divide to the sea.", "glacium");
  app.set_version_flag("--version", "glacium " GLACIUM_VERSION, "Print the version and exit");
  app.footer(
      "With no options the game opens in a window at the intro.\n"
      "Progress and settings are kept in $XDG_DATA_HOME/glacium/settings.json\n"
      "(~/.local/share/glacium/settings.json when XDG_DATA_HOME is not set).\n"
      "A quick check without a window:\n"
      "  glacium --headless --level 1 --seconds 70 --size 320x180\n"
      "The game's frames are 1/60 s at any frame rate; a run recorded with\n"
      "  glacium --level 12 --record lesson.record\n"
      "plays the same again with\n"
      "  glacium --headless --replay lesson.record");
  CommandLine line;
  DefineOptions(app, line);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help or --version
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "glacium: " << e.what() << " (see glacium --help)\n";
    return EXIT_BAD_INPUT;
  }

  engine::Log::SetConsoleLevel(line.logLevel == "info" ? engine::Log::Level::INFO
                                                       : engine::Log::Level::ERROR);
  line.langGiven = app.count("--lang") > 0;
  if (app.count("--check-content")) return CheckContent(line);
  if (app.count("--class-report")) return ClassReport(line);
  if (!line.checkLesson.empty()) return CheckLesson(line);
  std::optional<engine::Script> script;
  if (!line.replay.empty()) {
    std::string problem;
    if (!ReadReplay(line, script, problem)) {
      std::cerr << "glacium: --replay " << problem << "\n";
      return EXIT_BAD_INPUT;
    }
  }
  return Play(line, std::move(script));
}
#endif
