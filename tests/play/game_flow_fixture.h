/*
 * Gives each game-flow test its own settings file and engine, and gathers the error lines logged
 * while it runs. SetUp opens the settings and installs the listener that fills errors_, which
 * Logged searches, so a derived fixture calls it before building its objects. TearDown removes the
 * listener, which holds a pointer to the fixture and must not outlive it.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "play/game_manager.h"
#include "progress/prefs_manager.h"

namespace glacium {

/// An engine with a fresh settings file and the error lines it logs.
class GameFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Test name, process id and a random number together keep the folders of repeated or parallel
    // runs apart.
    folder_ = std::filesystem::path(testing::TempDir()) /
              fmt::format("flow-{0}-{1}-{2}", info->name(), ::getpid(), std::rand());
    std::filesystem::create_directories(folder_);
    PrefsManager::Open(folder_ / "settings.json");
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      if (level == engine::Log::Level::ERROR) errors_.push_back(line);
    });
    engine::Log::SetQuiet(true);
  }
  void TearDown() override {
    engine::Log::SetListener({});
    engine::Log::SetQuiet(false);
    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  /// A manager alone on a new object of the active scene.
  static GameManager* MakeManager(const std::string& name = "GameManager") {
    return engine::SceneManager::GetActiveScene()
        .CreateGameObject(name)
        ->AddComponent<GameManager>();
  }

  /// A level of the ice-sheet game with the thresholds 10, 20 and 30.
  static Level IceLevel(int id) {
    Level level;
    level.id = id;
    level.bronzeScore = 10;
    level.silverScore = 20;
    level.goldScore = 30;
    return level;
  }

  bool Logged(const std::string& part) const {
    for (const std::string& line : errors_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  engine::Engine engine_;
  std::filesystem::path folder_;
  std::vector<std::string> errors_;
};

}  // namespace glacium
