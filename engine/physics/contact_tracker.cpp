/*
 * Turns Box2D touch callbacks into calls on the components of both objects. The callbacks only
 * adjust a count per pair; `Deliver` later compares that count with the pair's `told` flag to
 * choose the stage, and `Notify` calls the handlers. Those handlers can re-enter through `Forget`,
 * so the map is brought up to date before any of them runs, and exits caused during a delivery
 * wait in `heldExits_`.
 */
#include "engine/physics/contact_tracker.h"

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

namespace {
Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

// A collider without a rigidbody counts as standing still.
Vector2 VelocityOf(const Collider2D& collider) {
  Rigidbody2D* body = collider.attachedRigidbody();
  return body ? body->velocity() : Vector2{};
}
}  // namespace

std::pair<Collider2D*, Collider2D*> ContactTracker::SidesOf(b2Contact& contact) {
  Collider2D* a = ColliderOf(contact.GetFixtureA());
  Collider2D* b = ColliderOf(contact.GetFixtureB());
  if (b->creationNumber() < a->creationNumber()) std::swap(a, b);
  return {a, b};
}

ContactTracker::Key ContactTracker::KeyOf(const std::pair<Collider2D*, Collider2D*>& sides) {
  return {sides.first->creationNumber(), sides.second->creationNumber()};
}

void ContactTracker::BeginContact(b2Contact* contact) {
  auto sides = SidesOf(*contact);
  Pair& pair = pairs_[KeyOf(sides)];
  // A told pair whose count fell to zero keeps its entry until delivery, so contacts going 1, 0, 1
  // within one step yield a stay, not an exit and an enter.
  if (pair.contacts == 0 && !pair.told) {
    pair.a = sides.first;
    pair.b = sides.second;
    pair.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
  }
  ++pair.contacts;
}

void ContactTracker::EndContact(b2Contact* contact) {
  auto it = pairs_.find(KeyOf(SidesOf(*contact)));
  // `Forget` may already have erased the pair; the check also keeps the count from going negative.
  if (it != pairs_.end() && it->second.contacts > 0) --it->second.contacts;
}

bool ContactTracker::StillTouching(const Key& key) const {
  auto it = pairs_.find(key);
  return it != pairs_.end() && it->second.told;
}

void ContactTracker::Deliver() {
  // Handlers may disable colliders, which forgets pairs: walk a copy of the keys and look each
  // one up again.
  std::vector<Key> keys;
  keys.reserve(pairs_.size());
  for (const auto& [key, pair] : pairs_) keys.push_back(key);
  for (const Key& key : keys) {
    auto it = pairs_.find(key);
    if (it == pairs_.end()) continue;
    Pair pair = it->second;
    bool touching = pair.contacts > 0;
    // A pair that began and ended between two deliveries was never told, so it vanishes without
    // news.
    if (!pair.a || !pair.b || (!touching && !pair.told)) {
      pairs_.erase(it);
      continue;
    }
    Stage stage = !touching ? Stage::EXIT : pair.told ? Stage::STAY : Stage::ENTER;
    // Recorded before the handlers run: if one of them calls `Forget`, a told pair still gets its
    // exit, and an erased one cannot exit twice.
    if (touching)
      it->second.told = true;
    else
      pairs_.erase(it);
    // Exits that handlers cause wait until both sides have had this pair's news, so neither
    // side hears an exit before its enter.
    ++delivering_;
    Notify(stage, *pair.a, *pair.b, pair.trigger);
    // A stay is withheld from the second side if the first side's handler ended the pair; enters
    // and exits go to both while both colliders exist.
    if (stage != Stage::STAY || StillTouching(key)) {
      if (pair.a && pair.b) Notify(stage, *pair.b, *pair.a, pair.trigger);
    }
    --delivering_;
    TellHeldExits();
  }
}

void ContactTracker::TellHeldExits() {
  std::vector<Pair> held;
  held.swap(heldExits_);
  for (Pair& pair : held) TellExit(pair);
}

void ContactTracker::TellExit(Pair& pair) {
  if (pair.a && pair.b) Notify(Stage::EXIT, *pair.a, *pair.b, pair.trigger);
  // The first side's handler may have destroyed either collider, so both are checked again.
  if (pair.a && pair.b) Notify(Stage::EXIT, *pair.b, *pair.a, pair.trigger);
}

void ContactTracker::Forget(Collider2D& collider) {
  std::vector<Pair> told;
  const std::uint64_t number = collider.creationNumber();
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first != number && it->first.second != number) {
      ++it;
      continue;
    }
    // Exits are gathered first and told after the loop, as a handler run here could erase entries
    // and invalidate `it`.
    if (it->second.told) told.push_back(it->second);
    it = pairs_.erase(it);
  }
  for (Pair& pair : told) {
    if (delivering_ > 0)
      heldExits_.push_back(pair);
    else
      TellExit(pair);
  }
}

void ContactTracker::Notify(Stage stage, Collider2D& self, Collider2D& other, bool trigger) {
  GameObject& object = self.gameObject();
  if (!object.activeInHierarchy() || object.destroyRequested()) return;
  // A handler may add or destroy components of this object.
  std::vector<Ref<Component>> receivers;
  for (const auto& component : object.components()) receivers.emplace_back(component.get());
  Collision2D collision(other, self, VelocityOf(other) - VelocityOf(self));
  for (Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    // An earlier receiver may have destroyed or disabled this one.
    if (!c || !c->isActiveAndEnabled()) continue;
    if (trigger) {
      if (stage == Stage::ENTER) c->OnTriggerEnter2D(other);
      if (stage == Stage::STAY) c->OnTriggerStay2D(other);
      if (stage == Stage::EXIT) c->OnTriggerExit2D(other);
    } else {
      if (stage == Stage::ENTER) c->OnCollisionEnter2D(collision);
      if (stage == Stage::STAY) c->OnCollisionStay2D(collision);
      if (stage == Stage::EXIT) c->OnCollisionExit2D(collision);
    }
  }
}

}  // namespace engine
