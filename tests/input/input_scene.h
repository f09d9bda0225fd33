#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_subsystem.h"
#include "engine/render/camera.h"
#include "simulation/glacium_system.h"

namespace glacium::testing {

/// An input source that applies the events a test queued for the next frame, after the input
/// subsystem has turned the frame over, as the SDL and script sources do.
class QueuedEventSource : public engine::Subsystem {
 public:
  std::vector<std::function<void()>> pending;
  void PollInput() override {
    for (auto& event : pending) event();
    pending.clear();
  }
};

/// An engine with input, an 800 x 600 main camera and a driver that stays idle.
class InputScene : public ::testing::Test {
 protected:
  static constexpr float WIDTH = 800.0f;
  static constexpr float HEIGHT = 600.0f;

  InputScene() {
    engine::Input::Reset();
    engine.AddSubsystem(std::make_unique<engine::InputSubsystem>());
    auto source = std::make_unique<QueuedEventSource>();
    events = source.get();
    engine.AddSubsystem(std::move(source));
    auto* camera = engine.activeScene().CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->SetPixelSize(int(WIDTH), int(HEIGHT));
    driver = engine.activeScene().CreateGameObject("Driver")->AddComponent<GlaciumSystem>();
  }
  ~InputScene() override { engine::Input::Reset(); }

  /// Queues an input event for the next frame.
  void Then(std::function<void()> event) { events->pending.push_back(std::move(event)); }
  void Frame(double seconds = 0.1) { engine.RunFrame(seconds); }

  engine::Engine engine;
  QueuedEventSource* events = nullptr;
  GlaciumSystem* driver = nullptr;
};

}  // namespace glacium::testing
