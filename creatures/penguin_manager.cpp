/*
 * Turns calving blocks and elapsed time into penguins and runs them until they leave. Update
 * stores a calving block, advances the counter, then drops a penguin if one is due and both a
 * block and a template are at hand. The new penguin is updated in the same call, so it leaves its
 * spawn point at once. The static resource keys are read in the constructor, so changing them
 * later does not reach an existing manager.
 */
#include "creatures/penguin_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "play/game_manager.h"
#include "play/glacium_resources.h"

namespace glacium {

namespace {

// Room reserved up front, not a limit on live penguins.
constexpr std::size_t kPenguinCapacity = 10;

}  // namespace

PenguinManager::PenguinManager(float spawnTime_, bool greenlandMode_)
    : spawnTime(spawnTime_), greenlandMode(greenlandMode_) {
  if (GameManager* manager = GameManager::Instance()) glaciumSystem = manager->glaciumSystem;
  penguinList.reserve(kPenguinCapacity);
  GlaciumResources resources;
  // One result slot: with no Greenland key the Greenland template is the penguin's.
  engine::Template slot;
  if (!penguinResource.empty() && !resources.TryGetTemplate(penguinResource, slot))
    engine::Log::Error("Failed to load penguin prefab");
  penguinTemplate = slot;
  engine::Log::Info("PENGUIN MANAGER: penguins wear {0}, Greenland's wear {1}", penguinResource,
                    greenlandPenguinAltResource);
  if (!greenlandPenguinAltResource.empty()) {
    // Cleared so that the penguin's template is not carried over when the Greenland key is set but
    // not found.
    slot = engine::Template();
    if (!resources.TryGetTemplate(greenlandPenguinAltResource, slot))
      engine::Log::Error("Failed to load greenland penguin prefab");
  }
  greenlandPenguinAltTemplate = slot;
}

void PenguinManager::Update(const IceBlock* iceBlock) {
  if (iceBlock && iceBlock->willCalve) queuedIceBlock = *iceBlock;
  counter += engine::Time::deltaTime();
  // The counter runs on past spawnTime while nothing can be dropped, so the first usable candidate
  // gets a penguin at once, and the next wait starts from 0 there.
  if (spawnTime < counter) CreatePenguin();
  for (std::size_t i = 0; i < penguinList.size();) {
    Penguin& penguin = penguinList[i];
    penguin.Update();
    if (penguin.DestroyFlag()) {
      penguin.Destroy();
      // Erasing shifts the next penguin into index i, so i must not advance here.
      penguinList.erase(penguinList.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }
}

void PenguinManager::CreatePenguin() {
  const engine::Template& chosen = greenlandMode ? greenlandPenguinAltTemplate : penguinTemplate;
  // Without a template (no skin chosen yet) there is nothing to drop; the drop stays due.
  if (!queuedIceBlock || !chosen.valid()) return;
  penguinList.emplace_back(*queuedIceBlock, chosen, glaciumSystem);
  counter = 0.0f;
  queuedIceBlock.reset();
}

// The counter and the queued block are left as they are.
void PenguinManager::ClearPenguins() {
  for (Penguin& penguin : penguinList) penguin.Destroy();
  penguinList.clear();
}

}  // namespace glacium
