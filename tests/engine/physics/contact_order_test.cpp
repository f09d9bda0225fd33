#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/box_collider_2d.h"
#include "tests/engine/physics/physics_test_scene.h"

namespace engine::physics_test {
namespace {

/// Writes "self enter other" into a log that every object of the test shares.
class SharedLog : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override {
    log->push_back(gameObject().name() + " enter " + other.gameObject().name());
  }

  std::vector<std::string>* log = nullptr;
};

class ContactOrderTest : public PhysicsScene {
 protected:
  ContactOrderTest() {
    engine.RegisterScene("order", [](Scene&) {});
  }
  /// A rider (a dynamic ball) or a static 1 x 1 trigger, all at the origin, so every pair with
  /// the rider begins in the first step.
  void Make(const std::string& name) {
    GameObject* object = Object(name, {0, 0});
    if (name == "Rider") {
      object->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
      auto* body = object->AddComponent<Rigidbody2D>();
      body->SetBodyType(RigidbodyType2D::DYNAMIC);
      body->SetGravityScale(0.0f);
    } else {
      object->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    }
    object->AddComponent<SharedLog>()->log = &log;
  }

  std::vector<std::string> log;
};

TEST_F(ContactOrderTest, ContactsOfOneStepAreToldInTheOrderTheCollidersWereMade) {
  struct Case {
    const char* name;
    std::vector<std::string> made;
    bool reverseMemory;  // each collider made lands below the one made before it
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"rider first",
       {"Rider", "Coin", "Bear"},
       false,
       {"Rider enter Coin", "Coin enter Rider", "Rider enter Bear", "Bear enter Rider"}},
      {"rider first, memory reversed",
       {"Rider", "Coin", "Bear"},
       true,
       {"Rider enter Coin", "Coin enter Rider", "Rider enter Bear", "Bear enter Rider"}},
      {"bear before coin, memory reversed",
       {"Rider", "Bear", "Coin"},
       true,
       {"Rider enter Bear", "Bear enter Rider", "Rider enter Coin", "Coin enter Rider"}},
      {"rider between, memory reversed",
       {"Coin", "Rider", "Bear"},
       true,
       {"Coin enter Rider", "Rider enter Coin", "Rider enter Bear", "Bear enter Rider"}},
      {"rider last, memory reversed",
       {"Bear", "Coin", "Rider"},
       true,
       {"Bear enter Rider", "Rider enter Bear", "Coin enter Rider", "Rider enter Coin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene, so each case has a world of its own.
    ASSERT_TRUE(engine.LoadSceneNow("order"));
    // Holes the size of a collider, freed so that the last one freed is reused first: the
    // colliders made next take them from the top down.
    std::vector<std::unique_ptr<BoxCollider2D>> holes;
    if (c.reverseMemory)
      for (std::size_t i = 0; i < c.made.size(); ++i)
        holes.push_back(std::make_unique<BoxCollider2D>());
    for (auto& hole : holes) hole.reset();
    for (const std::string& name : c.made) Make(name);
    log.clear();
    Steps(1);
    EXPECT_EQ(log, c.told);
  }
}

}  // namespace
}  // namespace engine::physics_test
