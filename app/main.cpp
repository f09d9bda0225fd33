// glacium: the game. Parses the command line strictly, brings up the engine, registers the
// scenes and runs them in a window or headless; a headless run ends with one JSON summary line.
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <regex>
#include <string>

#include "behaviours/state_behaviours.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/platform/asset_folder.h"
#include "engine/platform/runtime.h"
#include "engine/store/atomic_file.h"
#include "engine/store/settings_store.h"
#include "instruments/series_csv.h"
#include "locale/language_choice.h"
#include "locale/locale.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "play/prefs_manager.h"
#include "play/run_summary.h"
#include "scenes/build_order.h"
#include "scenes/content_check.h"
#include "scenes/quiz_scene.h"
#include "scenes/scene_content.h"
#include "scenes/settings_panel.h"
#include "scenes/test_scene_controls.h"

namespace {

constexpr int EXIT_BAD_INPUT = 2;
// A headless run whose progress could not be saved.
constexpr int EXIT_NOT_SAVED = 3;
// A window or frame side; a larger one costs more memory than a classroom PC has.
constexpr int MAX_SIDE = 8192;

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
};

void DefineOptions(CLI::App& app, CommandLine& line) {
  auto* scene = app.add_option("--scene", line.scene, "Start at this scene instead of the intro");
  auto* level = app.add_option("--level", line.level, "Start this level, as Go on the map does");
  scene->excludes(level);
  app.add_flag("--headless", line.headless, "No window or sound; virtual clock");
  app.add_option("--size", line.size, "Window size in pixels, WxH")
      ->check(CLI::Validator(
          [](std::string& value) -> std::string {
            static const std::regex form(R"((\d{1,5})x(\d{1,5}))");
            std::smatch m;
            if (!std::regex_match(value, m, form)) return "expected WxH, for example 1280x720";
            int w = std::stoi(m[1]), h = std::stoi(m[2]);
            if (w < 64 || h < 64 || w > MAX_SIDE || h > MAX_SIDE)
              return fmt::format("each side must be from 64 to {0} pixels", MAX_SIDE);
            return {};
          },
          "WxH"));
  auto* frames =
      app.add_option("--frames", line.frames, "Frames to run")->check(CLI::PositiveNumber);
  auto* seconds = app.add_option("--seconds", line.seconds, "Seconds of game time to run")
                      ->check(CLI::PositiveNumber);
  frames->excludes(seconds);
  app.add_option("--frame-dt", line.frameDt, "Frame time of a headless run in seconds")
      ->check(CLI::Range(0.0001, 1.0));
  app.add_option("--script", line.script, "Input script for a headless run")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", line.screenshot, "Write the last frame to this PNG file");
  app.add_option("--prefs", line.prefs, "Settings file (default: in the user's data folder)");
  app.add_option("--content", line.content, "Content folder")->check(CLI::ExistingDirectory);
  app.add_option("--seed", line.seed, "Seed of the random numbers");
  app.add_option("--log", line.log, "Also write the log to this file");
  // The game's progress lines are for developers; a player's terminal shows only errors.
  app.add_option("--log-level", line.logLevel,
                 "Lowest level printed to the terminal: error (default) or info")
      ->check(CLI::IsMember({"error", "info"}));
  app.add_option("--analytics", line.analytics, "Analytics events file");
  app.add_flag("--touch-controls", line.touchControls, "Screen-quarter touch input");
  app.add_option("--monkey", line.monkey,
                 "Headless soak run: random presses, drags and keys over every scene, from SEED")
      ->needs(app.get_option("--headless"));
  app.add_option("--check-content", line.checkContent,
                 "Read every content file of DIR (default: the content folder), print each "
                 "problem and exit non-zero on any")
      ->expected(0, 1)
      ->type_name("[DIR]");
  app.add_option("--renderer", line.renderer,
                 "Renderer of the window: accelerated (the GPU's, software where there is none) "
                 "or software; headless runs always draw in software")
      ->check(CLI::IsMember({"software", "accelerated"}));
  app.add_option("--lang", line.lang,
                 "Language of this run, by code (en, de...), in place of the stored or the "
                 "system's; not stored");
}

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
  return options;
}

std::string ContentFolder(const CommandLine& line) {
  return line.content.empty() ? glacium::SceneContent::root() : line.content;
}

/// The level `--level` names, or nullopt with the one-line problem in `error`.
std::optional<glacium::Level> ChosenLevel(const CommandLine& line, std::string& error) {
  int id = 0;
  auto [end, problem] =
      std::from_chars(line.level.data(), line.level.data() + line.level.size(), id);
  if (problem != std::errc() || end != line.level.data() + line.level.size()) {
    error = "--level " + line.level + ": expected a level id (a whole number)";
    return std::nullopt;
  }
  glacium::LevelCatalog::Result found = glacium::LevelCatalog::Find(ContentFolder(line), id);
  if (!found.level) {
    error = "--level " + line.level + ": " + found.error;
    return std::nullopt;
  }
  // A quiz that cannot read its questions would not start, so the run is refused.
  std::string questions = glacium::QuizScene::QuestionsProblem(*found.level);
  if (!questions.empty()) {
    error = "--level " + line.level + ": " + questions;
    return std::nullopt;
  }
  return found.level;
}

/// The language of the run: `--lang` when given, else the stored choice or the system's. False,
/// with the problem in `error`, when `--lang` names no language on offer.
bool ApplyLanguage(const CommandLine& line, std::string& error) {
  if (line.lang.empty()) {
    glacium::LanguageChoice::ApplyAtStart();
    return true;
  }
  std::string codes;
  for (const glacium::Locale::Language& language : glacium::Locale::Available()) {
    if (language.code != line.lang) {
      codes += (codes.empty() ? "" : ", ") + language.code;
      continue;
    }
    if (glacium::Locale::Use(line.lang)) return true;
    error = "--lang " + line.lang + ": its file was refused";
    return false;
  }
  error = "--lang " + line.lang + ": no such language; on offer: " + codes;
  return false;
}

/// `--check-content`: every problem on its own line, exit status 2 when there is any.
int CheckContent(const CommandLine& line) {
  std::string folder = line.checkContent.empty() ? ContentFolder(line) : line.checkContent;
  engine::Log::SetQuiet(true);
  std::vector<std::string> problems =
      glacium::ContentCheck::Run(folder, engine::AssetFolder::root());
  for (const std::string& problem : problems) std::cout << problem << "\n";
  if (problems.empty()) std::cout << folder << ": every content file reads\n";
  return problems.empty() ? 0 : EXIT_BAD_INPUT;
}

}  // namespace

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
      "  glacium --headless --level 1 --seconds 70 --size 320x180");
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
  if (app.count("--check-content")) return CheckContent(line);
  if (!line.log.empty() && !engine::Log::OpenFile(line.log)) {
    std::cerr << "glacium: --log " << line.log << ": cannot open the file for writing\n";
    return EXIT_BAD_INPUT;
  }
  if (line.seed) engine::Random::InitState(*line.seed);
  if (!line.analytics.empty()) engine::Analytics::SetFile(line.analytics);
  glacium::SceneContent::SetRoot(ContentFolder(line));
  // The texts of a content folder's fields are in its own locale folder; one without it shows
  // the game's.
  if (const std::filesystem::path texts = std::filesystem::path(line.content) / "locale";
      !line.content.empty() && std::filesystem::is_directory(texts))
    glacium::Locale::SetFolder(texts);
  glacium::TestSceneControls::useScreenSpaceInput = line.touchControls;
  glacium::PrefsManager::Open(line.prefs.empty() ? engine::SettingsStore::DefaultPath()
                                                 : std::filesystem::path(line.prefs));
  // The settings store clears its own; the data file's is left by a run killed while saving it.
  engine::AtomicFile::RemoveStaleTemporaries(
      glacium::SeriesCsv::PathBeside(glacium::PrefsManager::Store().file()));
  glacium::SettingsPanel::ApplyStoredTextSize();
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

  engine::Runtime::Options options = RuntimeOptions(line);
  if (!line.script.empty()) {
    std::string problem;
    options.script = engine::Script::Load(line.script, &problem);
    if (!options.script) {
      std::cerr << "glacium: --script " << problem << "\n";
      return EXIT_BAD_INPUT;
    }
  }
  engine::Runtime runtime(std::move(options));
  std::string error;
  if (!runtime.Open(&error)) {
    std::cerr << "glacium: " << error << "\n";
    return 1;
  }
  glacium::StateBehaviours::Register();
  glacium::RegisterScenes(runtime.engine());
  std::string first = line.scene.empty() ? glacium::FIRST_SCENE : line.scene;
  if (runtime.engine().BuildIndexOf(first) < 0) {
    std::cerr << "glacium: --scene " << first << ": no scene of that name\n";
    return EXIT_BAD_INPUT;
  }
  runtime.engine().LoadSceneNow(first);
  // The start scene's game manager takes the level across, as the map's Go button does.
  if (level)
    runtime.engine()
        .activeScene()
        .CreateGameObject("LevelLauncher")
        ->AddComponent<glacium::LevelLauncher>(std::move(*level));
  long long frames = runtime.Run();
  if (!line.headless) return 0;
  std::cout << glacium::RunSummary::Gather(frames).dump() << std::endl;
  if (glacium::PrefsManager::SaveFailed()) {
    std::cerr << "glacium: progress could not be saved to "
              << glacium::PrefsManager::Store().file().string() << "\n";
    return EXIT_NOT_SAVED;
  }
  return 0;
}
