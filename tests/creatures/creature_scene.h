#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "creatures/creature_director.h"
#include "creatures/penguin_animation_controller.h"
#include "creatures/pickup.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/template.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/physics/rigidbody_2d.h"
#include "play/game_manager.h"
#include "simulation/glacium_system.h"

namespace glacium::testing {

/// A controller with the parameters the creatures write; "HitPenguin" leads to the state "Hit".
inline std::shared_ptr<const engine::AnimatorController> CreatureController() {
  static const auto controller = engine::AnimatorController::Parse(
      R"({"parameters": [{"name": "OnGround", "type": "bool", "default": true},
                         {"name": "VerticalMovement", "type": "float"},
                         {"name": "HitPenguin", "type": "trigger"},
                         {"name": "FinishedAnimation", "type": "bool"}],
          "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Hit"}],
                      "transitions": [{"from": "Idle", "to": "Hit",
                                       "conditions": [{"parameter": "HitPenguin"}]}]}]})",
      "creature test controller");
  return controller;
}

/// An engine with physics and animators, a game manager and its simulation driver, which does
/// not run by itself.
class CreatureScene : public ::testing::Test {
 protected:
  CreatureScene() {
    engine.AddSubsystem(std::make_unique<engine::PhysicsSubsystem>());
    engine.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
    penguinLayer = engine::LayerMask::AddLayer("Penguin");
    environmentLayer = engine::LayerMask::AddLayer("Environment");
    engine::Log::SetQuiet(true);
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      (level == engine::Log::Level::ERROR ? errors : lines).push_back(line);
    });
    engine::GameObject* sheet = engine::SceneManager::GetActiveScene().CreateGameObject("Sheet");
    driver = sheet->AddComponent<GlaciumSystem>();
    gameManager = sheet->AddComponent<GameManager>();
    gameManager->glaciumSystem = driver;
    killsBefore = CreatureDirector::KillCount();
    Frame();  // the driver's first start empties its sheet
  }
  ~CreatureScene() override {
    // The registry is process-wide: leave it as a fresh process has it.
    std::vector<std::shared_ptr<Pickup>> left = Pickup::GlobalPickupList();
    for (const auto& pickup : left) pickup->Destroy();
    engine::Log::SetListener({});
    engine::Log::SetQuiet(false);
  }

  void Frame(double seconds = 0.02) { engine.RunFrame(seconds); }

  /// A new block at the divide (the driver's newest), with its fields as given.
  IceBlock& NewBlock(float center, float elevation, bool willCalve = true) {
    driver->CreateBlock(0, 0.25f);
    IceBlock& block = driver->iceBlocks.front();
    block.center = center;
    block.elevation = elevation;
    block.willCalve = willCalve;
    return block;
  }
  IceBlock& BlockById(int id) { return const_cast<IceBlock&>(*driver->FindBlock(id)); }

  /// A penguin: a kinematic ball on the "Penguin" layer with the animation controller.
  engine::Template PenguinTemplate(const std::string& name = "penguin") {
    int layer = penguinLayer;
    return engine::Template(name, [layer](engine::GameObject& object) {
      object.SetLayer(layer);
      object.AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
      object.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
      object.AddComponent<engine::Animator>()->SetController(CreatureController());
      object.AddComponent<PenguinAnimationController>();
    });
  }
  /// A pickup: a 1 x 1 static trigger, with no animator unless asked, at depth `depth`.
  engine::Template PickupTemplate(const std::string& name, float depth = 0.0f,
                                  bool animated = false) {
    int layer = environmentLayer;
    return engine::Template(
        name,
        [layer, animated](engine::GameObject& object) {
          object.SetLayer(layer);
          object.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
          if (animated)
            object.AddComponent<engine::Animator>()->SetController(CreatureController());
        },
        {0.0f, 0.0f, depth});
  }

  std::int32_t Score() const { return gameManager->ScoreSystem().CurrentScore(); }
  int Kills() const { return CreatureDirector::KillCount() - killsBefore; }

  bool Logged(const std::string& line) const {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }

  engine::Engine engine;
  GlaciumSystem* driver = nullptr;
  int penguinLayer = -1;
  int environmentLayer = -1;
  GameManager* gameManager = nullptr;
  int killsBefore = 0;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

}  // namespace glacium::testing
