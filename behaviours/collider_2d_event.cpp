/*
 * Turns physics notifications into calls of stored callbacks. Each handler passes its own list,
 * the conditions shared by its kind (contact or trigger) and the argument to one helper, which
 * runs the list or drops the notification.
 */
#include "behaviours/collider_2d_event.h"

namespace glacium {

namespace {

// `Argument` is deduced as a const collision for contacts and as a plain collider for triggers, so
// one body serves both.
template <typename Argument, typename Condition>
void Forward(const std::vector<Collider2DEvent::CollisionEvent>& events,
             const std::vector<Condition>& condition, Argument& argument) {
  if (events.empty()) return;
  bool pass = true;
  // Each answer replaces the one before: false then true lets the event through. With no
  // conditions `pass` stays true.
  for (const Condition& test : condition) pass = test(argument);
  if (!pass) return;
  // A callback may add to the list (a new pickup spawned from inside one); run the ones present.
  const std::vector<Collider2DEvent::CollisionEvent> run = events;
  for (const auto& event : run) event();
}

}  // namespace

void Collider2DEvent::OnCollisionEnter2D(const engine::Collision2D& collision) {
  Forward(collisionEnterEvent, customCollisionCondition, collision);
}

void Collider2DEvent::OnCollisionStay2D(const engine::Collision2D& collision) {
  Forward(collisionStayEvent, customCollisionCondition, collision);
}

void Collider2DEvent::OnCollisionExit2D(const engine::Collision2D& collision) {
  Forward(collisionExitEvent, customCollisionCondition, collision);
}

void Collider2DEvent::OnTriggerEnter2D(engine::Collider2D& other) {
  Forward(triggerEnterEvent, customColliderCondition, other);
}

void Collider2DEvent::OnTriggerStay2D(engine::Collider2D& other) {
  Forward(triggerStayEvent, customColliderCondition, other);
}

void Collider2DEvent::OnTriggerExit2D(engine::Collider2D& other) {
  Forward(triggerExitEvent, customColliderCondition, other);
}

}  // namespace glacium
