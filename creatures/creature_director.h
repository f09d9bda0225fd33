#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "creatures/penguin_manager.h"
#include "creatures/pickup_manager.h"
#include "engine/core/template.h"
#include "engine/core/vector2.h"
#include "engine/core/vector3.h"
#include "play/level_creatures.h"

namespace glacium {

/// Owns a level's creature managers (riders, coins, fish, seals or bears) and the templates
/// they place, and follows the live game manager's level: built at its start, forgotten in the
/// menu state, cleared at game over. Registers with the live manager when it wakes.
class CreatureDirector : public LevelCreatures {
 public:
  engine::Template collectableTemplate;
  engine::Template greenlandCollectibleTemplate;
  engine::Template fishTemplate;
  engine::Template landFishTemplate;
  engine::Template sealTemplate;
  /// Replaces the seal once the kill count reaches `killCountThreshold`.
  engine::Template whaleTemplate;
  engine::Template landBearTemplate;
  engine::Template seaBearTemplate;
  std::int32_t killCountThreshold = 15;

  /// The director registered with the live game manager, or null.
  static CreatureDirector* Instance();

  /// The level's creature managers; each null when the level has none or it was forgotten.
  glacium::PenguinManager* PenguinManager() const { return penguinManager.get(); }
  PickupManager* CollectableManager() const { return collectableManager.get(); }
  PickupManager* FishManager() const { return fishManager.get(); }
  PickupManager* SealManager() const { return sealManager.get(); }
  PickupManager* BearManager() const { return bearManager.get(); }

  /// Penguins killed so far, over every level since the last reset at a level start.
  static std::int32_t KillCount() { return killCount; }
  /// Sets the count; at `killCountThreshold` or above later seals appear as whales.
  void SetKillCount(std::int32_t value);
  /// Counts one penguin killed while a level manager is live, through the live director when
  /// there is one, so its seals can turn into whales.
  static void CountKill();
  /// Puts the count back to 0, as a fresh process has it, without a director to swap templates.
  static void ResetKillCount() { killCount = 0; }

  /// A manager of the pickups in the library under `pickupResourceName`, with its first pickup
  /// placed; null, with an error line, when the key is not in the library.
  std::unique_ptr<PickupManager> GeneratePickups(
      std::int32_t pickupValue, const std::string& pickupResourceName, engine::Vector2 minSpawnPos,
      engine::Vector2 maxSpawnPos, std::vector<engine::Vector3> allowedSpawnPositions);
  /// The same for bears, which stand on land or swim by the bedrock where they are placed.
  std::unique_ptr<PickupManager> GenerateBearPickups(
      std::int32_t pickupValue, const std::string& landBearResourceName,
      const std::string& seaBearResourceName, std::vector<engine::Vector3> allowedSpawnPositions);
  /// The same for the land and sea fish of Greenland levels.
  std::unique_ptr<PickupManager> GenerateGreenlandFishPickups(
      std::int32_t pickupValue, const std::string& landFishResourceName,
      const std::string& seaFishResourceName, std::vector<engine::Vector3> allowedSpawnPositions);

  void Awake() override;

  void Prepare(const Level& level) override;
  void Spawn(const Level& level) override;
  void Forget() override;
  std::int32_t CoinTotal() const override;
  std::int32_t FishTotal() const override;
  void Clear() override;
  void Step(GlaciumSystem* system) override;

 private:
  /// The library's template under `name` as the live manager finds it; none, logged, when
  /// missing.
  static std::optional<engine::Template> FindTemplate(const std::string& name);
  std::unique_ptr<PickupManager> GenerateLandSeaPickups(
      std::int32_t pickupValue, const std::string& landResourceName,
      const std::string& seaResourceName, engine::Vector2 minSpawnPos, engine::Vector2 maxSpawnPos,
      std::vector<engine::Vector3> allowedSpawnPositions);
  void RegisterPickupTemplates();

  static inline std::int32_t killCount = 0;

  std::unique_ptr<glacium::PenguinManager> penguinManager;
  std::unique_ptr<PickupManager> collectableManager;
  std::unique_ptr<PickupManager> fishManager;
  std::unique_ptr<PickupManager> sealManager;
  std::unique_ptr<PickupManager> bearManager;
};

}  // namespace glacium
