#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "behaviours/state_behaviours.h"
#include "duckdrop/duck.h"
#include "duckdrop/duck_drop_director.h"
#include "duckdrop/goal.h"
#include "duckdrop/ice_dip.h"
#include "duckdrop/moulin.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/physics/rigidbody_2d.h"
#include "progress/prefs_manager.h"

namespace glacium::testing {

/// An engine with physics and animators, the ground and duck layers, a fresh settings file, the
/// pause flag off and the log lines it writes.
class DuckDropTest : public ::testing::Test {
 protected:
  DuckDropTest() {
    engine.AddSubsystem(std::make_unique<engine::PhysicsSubsystem>());
    engine.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
    StateBehaviours::Register();
    groundLayer = engine::LayerMask::AddLayer(Duck::GROUND_LAYER);
    duckLayer = engine::LayerMask::AddLayer("Duck");
    engine::Physics2D::IgnoreLayerCollision(duckLayer, groundLayer);
    engine::Physics2D::IgnoreLayerCollision(duckLayer, duckLayer);
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::path(::testing::TempDir()) /
             ("duckdrop-" + std::string(info->name()) + "-" + std::to_string(::getpid()) + "-" +
              std::to_string(std::rand()));
    std::filesystem::create_directories(folder);
    PrefsManager::Open(folder / "settings.json");
    engine::Log::SetQuiet(true);
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      (level == engine::Log::Level::ERROR ? errors : lines).push_back(line);
    });
    director.Pause(false);
  }
  ~DuckDropTest() override {
    director.Pause(false);  // the flag is process-wide
    engine::Log::SetListener({});
    engine::Log::SetQuiet(false);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  engine::Scene& Scene() { return engine::SceneManager::GetActiveScene(); }
  void Frame(double seconds = 0.1) { engine.RunFrame(seconds); }
  void Frames(int count, double seconds = 0.1) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  /// A flat "Environment" ground from `left` to `right` at height `y`.
  void Ground(float left, float right, float y) {
    engine::GameObject* ground = Scene().CreateGameObject("Ground");
    ground->SetLayer(groundLayer);
    ground->AddComponent<engine::EdgeCollider2D>()->SetPoints({{left, y}, {right, y}});
  }

  /// A straight spline from `from` to `to`.
  static std::shared_ptr<engine::BezierSpline> Line(engine::Vector3 from, engine::Vector3 to) {
    auto spline = std::make_shared<engine::BezierSpline>(from);
    spline->AddSegment(from + (to - from) * (1.0f / 3.0f), from + (to - from) * (2.0f / 3.0f), to);
    return spline;
  }

  /// A pond centred at `x` on the surface y = 0 with its trigger area 2 wide, and its moulin
  /// whose shaft runs 4 straight down from the pond.
  IceDip& MakePond(float x = 0.0f, float threshold = 0.5f) {
    engine::GameObject* object = Scene().CreateGameObject("Pond");
    object->transform().SetPosition({x, 0.0f, 0.0f});
    auto* pond = object->AddComponent<IceDip>();
    pond->minTempThreshold = threshold;
    pond->fillRate = 0.5f;
    pond->drainRate = 0.5f;
    engine::GameObject* area = Scene().CreateGameObject("Pond Area");
    area->transform().SetParent(&object->transform(), false);
    auto* box = area->AddComponent<engine::BoxCollider2D>();
    box->SetSize({2.0f, 2.0f});
    box->SetIsTrigger(true);
    engine::GameObject* shaft = Scene().CreateGameObject("Moulin");
    auto* moulin = shaft->AddComponent<Moulin>();
    moulin->closingTemperature = 0.3f;
    moulin->splineMovementSpeed = 2.0f;
    moulin->moulinSpline = Line({x, 0.0f, 0.0f}, {x, -4.0f, 0.0f});
    pond->linkedMoulin = moulin;
    return *pond;
  }

  /// A duck as the scene's template makes it, without its body picture: a kinematic ball on
  /// the duck layer, standing at the start of `path`.
  Duck& MakeDuck(std::shared_ptr<const engine::BezierSpline> path) {
    engine::GameObject* object = Scene().CreateGameObject("Duck");
    object->SetLayer(duckLayer);
    object->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
    object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    auto* duck = object->AddComponent<Duck>();
    duck->Init(std::move(path));
    return *duck;
  }

  /// A goal: a 1 x 2 trigger standing at `x`, registered and hidden.
  Goal& MakeGoal(float x, float activeTime = 1.0f, int pointValue = 5) {
    engine::GameObject* object = Scene().CreateGameObject("Goal");
    object->transform().SetPosition({x, 0.0f, 0.0f});
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1.0f, 2.0f});
    box->SetOffset({0.0f, 1.0f});
    box->SetIsTrigger(true);
    auto* goal = object->AddComponent<Goal>();
    goal->activeTime = activeTime;
    goal->pointValue = pointValue;
    return *goal;
  }

  /// An animator on `object` running the shipped controller `path`.
  static engine::Animator& Animate(engine::GameObject& object, const char* path) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->SetController(engine::AnimatorController::Load(path));
    return *animator;
  }

  bool Logged(const std::string& line) const {
    for (const std::string& l : lines)
      if (l == line) return true;
    return false;
  }

  engine::Engine engine;
  DuckDropDirector director;  // only for the static pause switch
  int groundLayer = -1;
  int duckLayer = -1;
  std::filesystem::path folder;
  std::vector<std::string> lines;
  std::vector<std::string> errors;
};

}  // namespace glacium::testing
