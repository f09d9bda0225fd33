/*
 * Builds and holds the managers that drop penguins and place pickups for a level, and passes the
 * level's calls on to them. Awake hands the object to the game manager, through which the static
 * functions find it again. Prepare puts the templates into the game manager's library under fixed
 * keys and Spawn looks them up by those keys, so Prepare has to come first. The kill count is
 * static and outlives levels and directors; reaching the threshold changes what the seal manager
 * places. A manager pointer may be null, so it is tested before use.
 */
#include "creatures/creature_director.h"

#include "creatures/bear_pickup_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "play/game_manager.h"

namespace glacium {

namespace {

constexpr float PENGUIN_SPAWN_TIME = 3.0f;
constexpr std::int32_t COIN_VALUE = 2;
constexpr std::int32_t FISH_VALUE = 5;
// A pickup worth nothing is a hazard: it kills the penguin that touches it.
constexpr std::int32_t HAZARD_VALUE = 0;
// Minimum and maximum share the same y in each pair, so a range spans only x: fish get 30 to 38 at
// y -3. Coins have no range here because theirs comes from the level.
constexpr engine::Vector2 FISH_MIN{30.0f, -3.0f};
constexpr engine::Vector2 FISH_MAX{38.0f, -3.0f};
constexpr engine::Vector2 SEAL_MIN{20.0f, -3.0f};
constexpr engine::Vector2 SEAL_MAX{24.0f, -3.0f};
constexpr engine::Vector2 BEAR_MIN{18.0f, -3.0f};
constexpr engine::Vector2 BEAR_MAX{30.0f, -3.0f};
constexpr engine::Vector2 GREENLAND_FISH_MIN{10.0f, -3.0f};
constexpr engine::Vector2 GREENLAND_FISH_MAX{42.0f, -3.0f};

}  // namespace

// The cast gives null when the registered creatures object is of another class, so one null test
// covers that case and a missing game manager.
CreatureDirector* CreatureDirector::Instance() {
  GameManager* manager = GameManager::Instance();
  return manager ? dynamic_cast<CreatureDirector*>(manager->Creatures()) : nullptr;
}

void CreatureDirector::Awake() {
  if (GameManager* manager = GameManager::Instance())
    manager->SetCreatures(this);
  else
    engine::Log::Error("CREATURE DIRECTOR: no game manager to register with; no creatures come");
}

// The swap reaches only a seal manager that exists now. One built later by Spawn starts with the
// seal template again, until the next count at or above the threshold.
void CreatureDirector::SetKillCount(std::int32_t value) {
  killCount = value;
  if (killCount >= killCountThreshold && sealManager) sealManager->SetPickupTemplate(whaleTemplate);
}

// Going through SetKillCount lets the kill that reaches the threshold, 14 to 15 by default, swap
// the seal template at once. Without a director the count still rises.
void CreatureDirector::CountKill() {
  if (!GameManager::Instance()) return;
  if (CreatureDirector* director = Instance())
    director->SetKillCount(killCount + 1);
  else
    ++killCount;
}

std::optional<engine::Template> CreatureDirector::FindTemplate(const std::string& name) {
  GameManager* manager = GameManager::Instance();
  if (!manager) return std::nullopt;
  return manager->FindTemplate(name);
}

// A missing template gives null before any manager is built, and the level then runs without that
// kind of pickup.
std::unique_ptr<PickupManager> CreatureDirector::GeneratePickups(
    std::int32_t pickupValue, const std::string& pickupResourceName, engine::Vector2 minSpawnPos,
    engine::Vector2 maxSpawnPos, std::vector<engine::Vector3> allowedSpawnPositions) {
  std::optional<engine::Template> pickup = FindTemplate(pickupResourceName);
  if (!pickup) return nullptr;
  auto manager = std::make_unique<PickupManager>(pickupValue, minSpawnPos, maxSpawnPos,
                                                 std::move(allowedSpawnPositions), *pickup);
  manager->SpawnPickup(false);
  return manager;
}

// Both forms must be in the library, because the bedrock at a later spot may call for either one.
std::unique_ptr<PickupManager> CreatureDirector::GenerateLandSeaPickups(
    std::int32_t pickupValue, const std::string& landResourceName,
    const std::string& seaResourceName, engine::Vector2 minSpawnPos, engine::Vector2 maxSpawnPos,
    std::vector<engine::Vector3> allowedSpawnPositions) {
  std::optional<engine::Template> land = FindTemplate(landResourceName);
  if (!land) return nullptr;
  std::optional<engine::Template> sea = FindTemplate(seaResourceName);
  if (!sea) return nullptr;
  auto manager = std::make_unique<BearPickupManager>(pickupValue, std::move(allowedSpawnPositions),
                                                     *land, *sea, minSpawnPos, maxSpawnPos);
  manager->SpawnPickup(false);
  return manager;
}

std::unique_ptr<PickupManager> CreatureDirector::GenerateBearPickups(
    std::int32_t pickupValue, const std::string& landBearResourceName,
    const std::string& seaBearResourceName, std::vector<engine::Vector3> allowedSpawnPositions) {
  return GenerateLandSeaPickups(pickupValue, landBearResourceName, seaBearResourceName, BEAR_MIN,
                                BEAR_MAX, std::move(allowedSpawnPositions));
}

std::unique_ptr<PickupManager> CreatureDirector::GenerateGreenlandFishPickups(
    std::int32_t pickupValue, const std::string& landFishResourceName,
    const std::string& seaFishResourceName, std::vector<engine::Vector3> allowedSpawnPositions) {
  return GenerateLandSeaPickups(pickupValue, landFishResourceName, seaFishResourceName,
                                GREENLAND_FISH_MIN, GREENLAND_FISH_MAX,
                                std::move(allowedSpawnPositions));
}

void CreatureDirector::RegisterPickupTemplates() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // The key strings must stay equal to those Spawn passes, down to the spelling of
  // greenlandCollectable. Pointers keep the table from copying the templates.
  const std::pair<const engine::Template*, const char*> entries[] = {
      {&collectableTemplate, "collectable"},
      {&greenlandCollectibleTemplate, "greenlandCollectable"},
      {&fishTemplate, "fish"},
      {&landFishTemplate, "landFish"},
      {&sealTemplate, "sealCollectable"},
      {&whaleTemplate, "whale"},
      {&landBearTemplate, "landBear"},
      {&seaBearTemplate, "seaBear"},
  };
  // The first registration under a key stays for the whole run, so an unset slot must not
  // take the key from the template a later scene brings.
  for (const auto& [source, key] : entries)
    if (source->valid()) manager->Resources().AddTemplateToLibrary(*source, key, false);
}

void CreatureDirector::Prepare(const Level&) {
  RegisterPickupTemplates();
  // With the default threshold, a count of 15 or more starts over and the level begins with seals,
  // while a count of 14 carries over and the first kill brings whales.
  if (killCount >= killCountThreshold) SetKillCount(0);
}

void CreatureDirector::Spawn(const Level& level) {
  penguinManager =
      std::make_unique<glacium::PenguinManager>(PENGUIN_SPAWN_TIME, level.greenlandMode);
  // Each call below places a first pickup at once, and placement keeps clear of pickups in play,
  // so the order of the calls can affect where later kinds land.
  if (level.greenlandMode) {
    bearManager =
        GenerateBearPickups(HAZARD_VALUE, "landBear", "seaBear", level.customBearPositions);
    collectableManager =
        GeneratePickups(COIN_VALUE, "greenlandCollectable", level.customCoinPositionsMin,
                        level.customCoinPositionsMax, level.customCoinPositions);
    // The sea form is the same fish template that the other levels use.
    fishManager =
        GenerateGreenlandFishPickups(FISH_VALUE, "landFish", "fish", level.customFishPositions);
  } else {
    collectableManager = GeneratePickups(COIN_VALUE, "collectable", level.customCoinPositionsMin,
                                         level.customCoinPositionsMax, level.customCoinPositions);
    fishManager =
        GeneratePickups(FISH_VALUE, "fish", FISH_MIN, FISH_MAX, level.customFishPositions);
    sealManager = GeneratePickups(HAZARD_VALUE, "sealCollectable", SEAL_MIN, SEAL_MAX,
                                  level.customSealPositions);
  }
}

void CreatureDirector::Forget() {
  // The coin and bear managers stay; forgotten managers leave their creatures to the scene.
  penguinManager.reset();
  fishManager.reset();
  sealManager.reset();
}

// Still answers after Forget, which keeps the coin manager; the fish total reads 0 from then on.
std::int32_t CreatureDirector::CoinTotal() const {
  return collectableManager ? collectableManager->TotalScore() : 0;
}

std::int32_t CreatureDirector::FishTotal() const {
  return fishManager ? fishManager->TotalScore() : 0;
}

// Unlike Forget, this keeps the managers themselves.
void CreatureDirector::Clear() {
  if (penguinManager) penguinManager->ClearPenguins();
  for (PickupManager* cleared : {collectableManager.get(), fishManager.get(), sealManager.get()})
    if (cleared) cleared->Clear();
}

void CreatureDirector::Step(GlaciumSystem* system) {
  // The update runs with a null block too, since it also moves and removes the penguins already
  // dropped.
  if (penguinManager) penguinManager->Update(system ? system->BlockToPlacePenguin() : nullptr);
}

}  // namespace glacium
