#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine::physics_test {

/// Writes every trigger and collision notification as "enter other", "stay other", "exit other"
/// (collisions as "hit ...").
class ContactLog : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override { Add("enter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Add("stay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
  void OnCollisionEnter2D(const Collision2D& c) override { Add("hit enter", c.collider()); }
  void OnCollisionStay2D(const Collision2D& c) override { Add("hit stay", c.collider()); }
  void OnCollisionExit2D(const Collision2D& c) override { Add("hit exit", c.collider()); }

  int Count(const std::string& event) const {
    return int(std::count(events.begin(), events.end(), event));
  }

  std::vector<std::string> events;

 private:
  void Add(const std::string& stage, Collider2D& other) {
    events.push_back(stage + " " + other.gameObject().name());
  }
};

/// An engine with physics and helpers that build bodies in its active scene.
class PhysicsScene : public ::testing::Test {
 protected:
  PhysicsScene() { engine.AddSubsystem(std::make_unique<PhysicsSubsystem>()); }

  GameObject* Object(const std::string& name, Vector2 position, int layer = 0) {
    GameObject* object = SceneManager::GetActiveScene().CreateGameObject(name);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    return object;
  }
  /// A static 1 x 1 box, solid or trigger, with a contact log.
  GameObject* Box(const std::string& name, Vector2 position, bool trigger, int layer = 0) {
    GameObject* object = Object(name, position, layer);
    object->AddComponent<BoxCollider2D>()->SetIsTrigger(trigger);
    object->AddComponent<ContactLog>();
    return object;
  }
  /// A ball of radius 0.25 with a body of `type` and no gravity, with a contact log.
  GameObject* Ball(const std::string& name, Vector2 position, RigidbodyType2D type, int layer = 0) {
    GameObject* object = Object(name, position, layer);
    object->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    body->SetGravityScale(0.0f);
    object->AddComponent<ContactLog>();
    return object;
  }
  static ContactLog& LogOf(GameObject* object) { return *object->GetComponent<ContactLog>(); }
  /// Frames of one fixed step each.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.RunFrame(0.02);
  }

  Engine engine;
};

}  // namespace engine::physics_test
