#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "creatures/pickup.h"
#include "engine/core/template.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"

namespace glacium {

/// Keeps one kind of pickup in play: the first at creation (by the caller's `SpawnPickup`) and
/// a replacement each time one is collected. Random places alternate between the left and the
/// right part of the spawn rectangle and keep clear, in x, of the pickups in play.
class PickupManager {
 public:
  static constexpr float SEA_LEVEL = 0.0f;
  /// Re-rolls allowed when a random position lies too close to another pickup.
  static constexpr int RANDOM_PLACEMENT_TRIES = 1;

  /// A manager of pickups worth `value`, placed within `minSpawnPoint` .. `maxSpawnPoint` (in
  /// either order) or, for the first one, at one of `allowedPickupLocations`.
  PickupManager(std::int32_t value, engine::Vector2 minSpawnPoint, engine::Vector2 maxSpawnPoint,
                std::vector<engine::Vector3> allowedPickupLocations,
                const engine::Template& pickupTemplate);
  virtual ~PickupManager() = default;
  PickupManager(const PickupManager&) = delete;
  PickupManager& operator=(const PickupManager&) = delete;

  /// Places one new pickup: anywhere in the rectangle when asked or when there is no position
  /// list, else at a random entry of the list.
  virtual void SpawnPickup(bool spawnAnywhereInRange);
  /// Called after each collection of one of this manager's pickups: counts it, removes the
  /// collected ones and places a replacement.
  void PickupCollected();
  /// `position`, rolled once more when it lies within `offsetX` (in x) of a pickup in play.
  engine::Vector3 OffsetPosition(engine::Vector3 position, float offsetX);
  /// A position on the roomier side of the nearest pickup in play, kept `offsetX` (in x) from
  /// the last collected one; `position` itself when nothing is in play.
  engine::Vector3 ValidatePosition(engine::Vector3 position, float offsetX);
  /// Removes every pickup of this manager.
  void Clear();
  /// Removes the collected pickups and, when there were any, places one replacement.
  bool CheckIfPickupCollected();
  /// One pickup at each position, as given.
  void SpawnPickups(const std::vector<engine::Vector3>& pickupLocations);

  /// The template of later pickups (the seal manager's turns into the whale's).
  void SetPickupTemplate(const engine::Template& pickupTemplate_) {
    pickupTemplate = pickupTemplate_;
  }
  std::int32_t NumberCollected() const { return numberCollected; }
  void SetNumberCollected(std::int32_t value_) { numberCollected = value_; }
  /// `value` times the pickups collected.
  std::int32_t TotalScore() const { return totalScore; }
  void SetTotalScore(std::int32_t value_) { totalScore = value_; }
  /// This manager's pickups in play, in placement order.
  const std::vector<std::shared_ptr<Pickup>>& PickupList() const { return pickupList; }
  /// Whether the next random position comes from the left part of the rectangle.
  bool SpawnLeftSide() const { return spawnLeftSide; }

 protected:
  /// Uniform in [a, b], both included, whichever bound is larger.
  static float Uniform(float a, float b);
  /// A random position in the left or right part of the rectangle, each part reaching `reach`
  /// past the middle, at the template depth.
  engine::Vector3 RandomPosition(float reach) const;
  /// A random entry of the position list (which must not be empty).
  engine::Vector3 AllowedPosition() const;
  /// A pickup with the current template at `position`, added to the list.
  void Place(engine::Vector3 position);

  bool spawnLeftSide = false;
  std::vector<std::shared_ptr<Pickup>> pickupList;
  std::int32_t value = 0;
  engine::Vector2 minSpawnPoint;
  engine::Vector2 maxSpawnPoint;
  float midXPoint = 0.0f;
  std::vector<engine::Vector3> allowedPickupLocations;
  engine::Template pickupTemplate;
  engine::Vector3 previouslyCollectedPosition;

 private:
  /// Destroys and drops the collected pickups, last first; returns whether there were any.
  bool RemoveCollected(bool rememberPosition);

  std::int32_t numberCollected = 0;
  std::int32_t totalScore = 0;
  // Pickup objects may outlive the manager (it is forgotten while they are in the scene); their
  // callback checks this token first.
  std::shared_ptr<char> life = std::make_shared<char>();
};

}  // namespace glacium
