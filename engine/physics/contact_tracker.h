#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Collider2D;

/// Counts Box2D contacts per pair of colliders while a world steps and turns the counts into
/// enter, stay and exit notifications afterwards, when user code may safely run. A pair may
/// touch through several contacts (edge segments), so it enters at its first and exits at its
/// last. Pairs are told in the order of their colliders' creation numbers, never by where
/// the colliders sit in memory, so one run tells them as the next does.
class ContactTracker : public b2ContactListener {
 public:
  /// Box2D: a contact began touching.
  void BeginContact(b2Contact* contact) override;
  /// Box2D: a contact stopped touching or was destroyed.
  void EndContact(b2Contact* contact) override;

  /// Tells both sides of every pair what changed since the last delivery: enter for new pairs,
  /// stay for lasting ones, exit for ended ones.
  void Deliver();
  /// Drops every pair with `collider` (its fixtures are gone) and tells exits for those already
  /// told as touching, while both colliders still exist: at once, or, when a delivery is under
  /// way, as soon as both sides of the pair being delivered have had their news.
  void Forget(Collider2D& collider);

 private:
  enum class Stage { ENTER, STAY, EXIT };
  // The two colliders' creation numbers, the lower first.
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  struct Pair {
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    int contacts = 0;
    bool told = false;  // enter delivered and exit not yet
    bool trigger = false;
  };

  /// The contact's two colliders, the lower creation number first.
  static std::pair<Collider2D*, Collider2D*> SidesOf(b2Contact& contact);
  static Key KeyOf(const std::pair<Collider2D*, Collider2D*>& sides);
  /// Whether the pair still exists and is told as touching.
  bool StillTouching(const Key& key) const;
  static void Notify(Stage stage, Collider2D& self, Collider2D& other, bool trigger);
  /// Tells both sides of `pair` that it ended.
  static void TellExit(Pair& pair);
  /// Tells the exits that `Forget` held back during a delivery.
  void TellHeldExits();

  std::map<Key, Pair> pairs_;
  int delivering_ = 0;  // > 0 while one pair's news goes to its two sides
  std::vector<Pair> heldExits_;
};

}  // namespace engine
