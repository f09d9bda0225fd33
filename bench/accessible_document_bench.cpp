// What the browser's accessible document costs the game after each frame: listing the widgets
// keys can reach and writing the document the page gets, on the map and in level 1 a few
// seconds in (sliders, pause button and tutorial tips on the screen).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "behaviours/state_behaviours.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "progress/prefs_manager.h"
#include "scenes/accessible_document.h"
#include "scenes/build_order.h"
#include "scenes/map_scene.h"
#include "scenes/scene_content.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;

/// The real scenes in an engine of their own, with a document that sends nowhere.
struct Game {
  engine::Engine engine;
  glacium::AccessibleDocument* document = nullptr;

  explicit Game(int level) {
    engine::Log::SetQuiet(true);
    const std::string content = std::string(GLACIUM_SOURCE_DIR) + "/content";
    glacium::SceneContent::SetRoot(content);
    glacium::PrefsManager::Open(std::filesystem::temp_directory_path() /
                                ("accessible_bench_prefs_" + std::to_string(getpid())));
    glacium::StateBehaviours::Register();
    glacium::RegisterScenes(engine);
    auto owned = std::make_unique<glacium::AccessibleDocument>(glacium::AccessibleDocument::Page{});
    document = owned.get();
    engine.AddSubsystem(std::move(owned));
    if (level == 0) {
      engine.LoadSceneNow(glacium::MapScene::NAME);
    } else {
      engine.LoadSceneNow(glacium::FIRST_SCENE);
      glacium::LevelCatalog::Result found = glacium::LevelCatalog::Find(content, level);
      if (!found.level) std::abort();
      engine.activeScene()
          .CreateGameObject("LevelLauncher")
          ->AddComponent<glacium::LevelLauncher>(std::move(*found.level));
    }
    for (int i = 0; i < 180; ++i) engine.RunFrame(FRAME, false);
  }
};

void BM_ListControls(benchmark::State& state) {
  Game game(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(glacium::AccessibleDocument::Controls());
  state.SetLabel(state.range(0) == 0 ? "map" : "level 1");
}
BENCHMARK(BM_ListControls)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_WriteDocument(benchmark::State& state) {
  Game game(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(game.document->Document().dump());
  state.SetLabel(state.range(0) == 0 ? "map" : "level 1");
}
BENCHMARK(BM_WriteDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
