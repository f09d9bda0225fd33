#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/input/input.h"
#include "engine/input/input_subsystem.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {

/// Presses and releases the keys a test queued for the next frame, after the input subsystem has turned the
/// frame over, as the SDL and script sources do.
class QueuedKeys : public engine::Subsystem {
 public:
  std::vector<std::string> pending;
  void PollInput() override {
    // Pressed and let go: the release waits for the next frame, so each press is seen once.
    for (const std::string& key : pending) {
      engine::Input::KeyDown(key);
      engine::Input::KeyUp(key);
    }
    pending.clear();
  }
};

/// A game flow with keys that a test presses for one frame, and the info lines logged.
class DevtoolsTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine::Input::Reset();
    engine_.AddSubsystem(std::make_unique<engine::InputSubsystem>());
    auto source = std::make_unique<QueuedKeys>();
    keys_ = source.get();
    engine_.AddSubsystem(std::move(source));
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      (level == engine::Log::Level::ERROR ? errors_ : infos_).push_back(line);
    });
  }
  void TearDown() override {
    engine::Input::Reset();
    GameFlowTest::TearDown();
  }

  /// Runs one frame in which `keys` go down.
  void Press(std::vector<std::string> keys) {
    keys_->pending = std::move(keys);
    engine_.RunFrame(0.02);
  }

  QueuedKeys* keys_ = nullptr;
  std::vector<std::string> infos_;
};

}  // namespace glacium
