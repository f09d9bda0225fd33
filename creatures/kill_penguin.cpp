#include "creatures/kill_penguin.h"

#include "creatures/creature_director.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layer_mask.h"

namespace glacium {

void KillPenguin::Start() {
  animator = GetComponent<engine::Animator>();
}

namespace {

// The rider's animator: on the object that carries its collider or the nearest one above it.
engine::Animator* RiderAnimator(engine::GameObject& collider) {
  for (engine::Transform* t = &collider.transform(); t; t = t->parent())
    if (auto* found = t->gameObject().GetComponent<engine::Animator>()) return found;
  return nullptr;
}

}  // namespace

void KillPenguin::OnTriggerEnter2D(engine::Collider2D& other) {
  bool isPenguin = other.gameObject().layer() == engine::LayerMask::NameToLayer("Penguin");
  if (isPenguin) {
    if (animator) animator->SetTrigger(HIT_PENGUIN);
    // The rider shows that it was hit too, when its template lets it outlive its collider.
    engine::Animator* rider = RiderAnimator(other.gameObject());
    if (rider && rider != animator.Get()) rider->SetTrigger(HIT_PENGUIN);
  }
  CreatureDirector::CountKill();
}

}  // namespace glacium
