#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "simulation/glacium_snapshot.h"
#include "simulation/height_lookup.h"
#include "simulation/ice_block.h"
#include "simulation/ice_constants.h"
#include "simulation/ice_sheet_view.h"

namespace glacium {

/// The ice sheet of a level: the ordered blocks, the three rates the player steers, the terrain
/// curves and the fixed-step loop that advances the model. The rates, their bounds and the switches
/// are public fields that other components read and write directly; only the two lower bounds are
/// enforced, after each step.
class GlaciumSystem : public engine::Component {
 public:
  /// Fraction of a floating block's thickness that stands above sea level.
  static constexpr float FLOAT_RATIO = ice::FLOAT_RATIO;
  /// Thickness below which a floating calving candidate becomes an iceberg.
  static constexpr float CALVING_THRESHOLD = ice::CALVING_THRESHOLD;

  float currentInputVolumeRate = 1.5f;
  float iceRheology = 0.2f;
  float bedRheology = 0.2f;
  float wallRheology = 1.0f;
  float currentMeltRate = 0.01f;
  float currentSurfaceMeltRate = 0.01f;
  float domainLength = 640.0f;
  /// Every `calveFrequency`-th new block is a calving candidate.
  int calveFrequency = 3;
  /// Rebuilt after every model step, in this order.
  std::vector<engine::Ref<IceSheetView>> glaciumViews;
  engine::Curve bedrockCurve;
  engine::Curve siderockCurve;
  /// Ordered from the divide (position 0) seawards.
  std::vector<IceBlock> iceBlocks;
  /// Positions of the blocks that left the domain in this step, in the order found; they stay
  /// valid for the list at the start of the next step, which removes them.
  std::vector<int> blockDestroyQueue;
  std::vector<int> blocksToDestroy;
  bool runSimulation = false;
  /// Read by the sliders; the model itself does not consult it.
  bool enableInputVolume = true;
  bool enableMeltRate = true;
  bool enableSurfaceMeltRate = true;
  float minInputVolumeRate = 1.5f;
  float maxInputVolumeRate = 20.0f;
  float minMeltRate = 0.01f;
  float maxMeltRate = 1.0f;
  float minSurfaceMeltRate = 0.01f;
  float maxSurfaceMeltRate = 1.0f;
  bool greenlandMode = false;
  /// Simulated time per fixed step, as a multiple of the step length.
  float debugSimSpeedMod = 1.5f;
  float debugIslandMeltMod = 0.1f;
  float debugSlidingVelocity = 1.0f;
  float debugVelocityAtGroundingLine = 1.5f;
  /// When present at the first start, the sheet starts from it.
  std::shared_ptr<const GlaciumSnapshot> snapshot;
  /// Blocks this driver has created; never reset.
  int blockCount = 0;

  /// First start, after the level start has filled the driver: empty lists, then the snapshot
  /// if one is set.
  void Start() override;
  /// While running, advances the model by the fixed step times `debugSimSpeedMod` and rebuilds
  /// the views.
  void FixedUpdate() override;

  /// Starts the model; the Greenland model runs three times faster.
  void BeginGlaciumSystem();
  /// Stops the model and forgets the block to place a penguin on.
  void EndGlaciumSystem();
  /// Empties the sheet and its removal queue and puts the velocity solver back to its initial
  /// state; rates, switches and `blockCount` stay.
  void ResetGlaciumSystem();
  void EnableInputVolume(bool enable) { enableInputVolume = enable; }
  void EnableMeltRate(bool enable) { enableMeltRate = enable; }
  void EnableSurfaceMeltRate(bool enable) { enableSurfaceMeltRate = enable; }

  /// A new snapshot holding copies of the running sheet and its rates.
  GlaciumSnapshot CreateSnapshot() const;
  /// Replaces the sheet with copies of the snapshot's blocks; a Greenland snapshot also sets the
  /// three rates.
  void LoadSnapshot(const GlaciumSnapshot& snapshot);

  /// Advances the model by `deltaTime` of simulated time.
  void Simulate(float deltaTime);
  /// Creates a block at the divide, `halfWidth` either side of x = 0, and inserts it at `index`.
  void CreateBlock(int index, float halfWidth);
  /// Removes the block at `index`; an index outside the list is ignored.
  void DestroyBlock(int index);

  float Bedrock(float x) const { return HeightLookup(bedrockCurve)(x); }
  float Siderock(float x) const { return HeightLookup(siderockCurve)(x); }

  /// The block created last, or null: cleared by `EndGlaciumSystem`, and when its sheet is
  /// replaced or it is removed.
  const IceBlock* BlockToPlacePenguin() const;
  /// The block this driver created with `id`, or null once it has been removed (or for -1). Ids
  /// fall from the divide seawards while new blocks enter at the divide, so a hit is found by
  /// halving; a miss walks the list.
  const IceBlock* FindBlock(int id) const;

 private:
  void FitVelocity();
  void RemoveQueuedBlocks();
  void AdvanceBlocks(float deltaTime);
  void AdvanceStandard(float deltaTime);
  void AdvanceGreenland(float deltaTime);
  /// Flags a block past the domain end; it is removed at the start of the next step.
  void QueueForRemoval(IceBlock& block, int index);
  void AddIceAtDivide();
  void ApplyLowerBounds();
  /// Clears the list, the removal queue and the penguin block, keeping their storage.
  void ClearSheet();

  // Position of the block created last; -1 when there is none.
  int blockToPlacePenguin_ = -1;
};

}  // namespace glacium
