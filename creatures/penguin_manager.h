#pragma once

#include <optional>
#include <string>
#include <vector>

#include "creatures/penguin.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"
#include "simulation/glacium_system.h"
#include "simulation/ice_block.h"

namespace glacium {

/// Times the penguin drops of a level and keeps the live penguins, oldest first. A penguin is
/// dropped onto the newest calving candidate at the divide at most once per `spawnTime`.
class PenguinManager {
 public:
  /// Resource key of the penguin template; the penguin shop sets it to "penguin" + skin id.
  static inline std::string penguinResource;
  /// Resource key of the Greenland template; the seal shop sets it to "seal" + skin id.
  static inline std::string greenlandPenguinAltResource;

  /// Finds the two templates by their resource keys and the game manager's driver, which the
  /// penguins ride on. A key that is set but not in the library logs an error.
  PenguinManager(float spawnTime, bool greenlandMode);

  /// Once a frame while a level runs, with the driver's newest block (or null): queues a
  /// calving candidate, drops a penguin when one is due, and updates and removes penguins.
  void Update(const IceBlock* iceBlock);
  /// Drops a penguin on the queued block, if there is one and a template to drop.
  void CreatePenguin();
  /// Destroys every penguin's object and empties the list.
  void ClearPenguins();

  /// `spawnTime` - `counter`; negative while a drop is overdue.
  float TimeUntilNextPenguin() const { return spawnTime - counter; }
  int PenguinCount() const { return int(penguinList.size()); }
  bool HasQueuedIceBlock() const { return queuedIceBlock.has_value(); }
  const std::vector<Penguin>& PenguinList() const { return penguinList; }

  engine::Template penguinTemplate;
  engine::Template greenlandPenguinAltTemplate;

 private:
  std::vector<Penguin> penguinList;
  float spawnTime = 0.0f;
  float counter = 0.0f;
  bool greenlandMode = false;
  std::optional<IceBlock> queuedIceBlock;
  engine::Ref<GlaciumSystem> glaciumSystem;
};

}  // namespace glacium
