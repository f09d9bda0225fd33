#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"

namespace glacium {

/// Forwards its object's physics notifications to lists of callbacks. A notification whose list
/// is empty is dropped without asking its condition; a set condition must answer true (the last
/// of several callbacks decides) for the list to run, in the order the callbacks were added.
class Collider2DEvent : public engine::Component {
 public:
  using CollisionEvent = std::function<void()>;
  using CustomCollisionCondition = std::function<bool(const engine::Collision2D&)>;
  using CustomColliderCondition = std::function<bool(engine::Collider2D&)>;

  std::vector<CollisionEvent> collisionEnterEvent;
  std::vector<CollisionEvent> collisionStayEvent;
  std::vector<CollisionEvent> collisionExitEvent;
  std::vector<CollisionEvent> triggerEnterEvent;
  std::vector<CollisionEvent> triggerStayEvent;
  std::vector<CollisionEvent> triggerExitEvent;
  /// Filter for the three solid-contact notifications; empty means none.
  std::vector<CustomCollisionCondition> customCollisionCondition;
  /// Filter for the three trigger notifications; empty means none.
  std::vector<CustomColliderCondition> customColliderCondition;

  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnCollisionStay2D(const engine::Collision2D& collision) override;
  void OnCollisionExit2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
};

}  // namespace glacium
