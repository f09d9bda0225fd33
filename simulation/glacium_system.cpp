#include "simulation/glacium_system.h"

#include <algorithm>
#include <functional>

#include "engine/core/time.h"

#include "simulation/ice_velocity.h"

namespace glacium {

namespace {

// The removal list rarely holds more than one or two positions a step.
constexpr std::size_t kRemovalCapacity = 20;

}  // namespace

void GlaciumSystem::Start() {
  ResetGlaciumSystem();
  if (snapshot) LoadSnapshot(*snapshot);
}

void GlaciumSystem::FixedUpdate() {
  if (!runSimulation) return;
  Simulate(engine::Time::fixedDeltaTime() * debugSimSpeedMod);
  HeightLookup bedrock(bedrockCurve);
  for (const engine::Ref<IceSheetView>& view : glaciumViews) {
    if (view) view->UpdateView(iceBlocks, bedrock);
  }
}

void GlaciumSystem::BeginGlaciumSystem() {
  if (greenlandMode) debugSimSpeedMod = 3.0f;
  runSimulation = true;
}

void GlaciumSystem::EndGlaciumSystem() {
  runSimulation = false;
  blockToPlacePenguin_ = -1;
}

void GlaciumSystem::ResetGlaciumSystem() {
  ClearSheet();
  // A new sheet is fitted from scratch: the Greenland grounding line only moves seawards, so a
  // fit kept from the old sheet would hold the new one back.
  IceVelocity::Reset();
  blocksToDestroy.clear();
  blocksToDestroy.reserve(kRemovalCapacity);
}

void GlaciumSystem::ClearSheet() {
  iceBlocks.clear();
  // Queued positions and the penguin block name blocks of the sheet being dropped.
  blockDestroyQueue.clear();
  blockToPlacePenguin_ = -1;
}

GlaciumSnapshot GlaciumSystem::CreateSnapshot() const {
  GlaciumSnapshot s;
  s.iceBlockArray.reserve(iceBlocks.size());
  for (const IceBlock& block : iceBlocks) s.iceBlockArray.push_back(block.Copy());
  s.snowInput = currentInputVolumeRate;
  s.snowMelt = currentSurfaceMeltRate;
  s.waterMelt = currentMeltRate;
  s.isGreenland = greenlandMode;
  return s;
}

void GlaciumSystem::LoadSnapshot(const GlaciumSnapshot& s) {
  ClearSheet();
  if (s.isGreenland) {
    currentInputVolumeRate = s.snowInput;
    currentMeltRate = s.waterMelt;
    currentSurfaceMeltRate = s.snowMelt;
  }
  iceBlocks.reserve(s.iceBlockArray.size());
  for (const IceBlock& block : s.iceBlockArray) {
    iceBlocks.push_back(block.Copy());
    // A block with no ice is open bed, whatever the file says.
    if (block.thickness <= 0.0f) iceBlocks.back().grounded = false;
  }
}

void GlaciumSystem::Simulate(float deltaTime) {
  FitVelocity();
  RemoveQueuedBlocks();
  AdvanceBlocks(deltaTime);
  AddIceAtDivide();
  ApplyLowerBounds();
}

void GlaciumSystem::FitVelocity() {
  // Blocks queued for removal in the previous step still take part in the fit.
  HeightLookup siderock(siderockCurve);
  if (greenlandMode) {
    IceVelocity::CalCoefficientGreenland(iceBlocks, iceRheology, bedRheology, wallRheology,
                                         siderock, debugSlidingVelocity,
                                         debugVelocityAtGroundingLine);
  } else {
    IceVelocity::CalCoefficients(iceBlocks, iceRheology, bedRheology, wallRheology, siderock);
  }
}

void GlaciumSystem::RemoveQueuedBlocks() {
  blocksToDestroy.insert(blocksToDestroy.end(), blockDestroyQueue.begin(), blockDestroyQueue.end());
  blockDestroyQueue.clear();
  if (blocksToDestroy.empty()) return;
  // From the highest position down, so the lower positions stay valid.
  std::sort(blocksToDestroy.begin(), blocksToDestroy.end(), std::greater<int>());
  for (int index : blocksToDestroy) DestroyBlock(index);
  blocksToDestroy.clear();
}

void GlaciumSystem::AdvanceBlocks(float dt) {
  if (greenlandMode) {
    AdvanceGreenland(dt);
  } else {
    AdvanceStandard(dt);
  }
}

// The rates and limits are copied into locals: the walk stores floats into the blocks, which the
// compiler would otherwise have to assume may change them.

void GlaciumSystem::AdvanceStandard(float dt) {
  HeightLookup bedrock(bedrockCurve);
  const float meltRate = enableMeltRate ? currentMeltRate : minMeltRate;
  const float end = domainLength;
  const IceVelocity::Profile velocity = IceVelocity::CurrentProfile();
  // A block's velocities depend only on its own walls, so setting them all before advancing any
  // block gives the same sheet, and the two short loops overlap far better than one long one.
  for (IceBlock& block : iceBlocks) {
    block.eastVelocity = velocity.Standard(block.eastWall);
    block.westVelocity = velocity.Standard(block.westWall);
  }
  const int count = int(iceBlocks.size());
  for (int i = 0; i < count; ++i) {
    IceBlock& block = iceBlocks[i];
    block.Advection(dt, bedrock, meltRate);
    if (block.center > end) QueueForRemoval(block, i);
  }
}

void GlaciumSystem::AdvanceGreenland(float dt) {
  HeightLookup bedrock(bedrockCurve);
  const float meltRate = enableMeltRate ? currentMeltRate : minMeltRate;
  const float surfaceMelt = enableSurfaceMeltRate ? currentSurfaceMeltRate : minSurfaceMeltRate;
  const float islandMelt = surfaceMelt * dt * debugIslandMeltMod;
  const float groundingLineMelt = currentMeltRate * dt;
  const IceVelocity::Profile velocity = IceVelocity::CurrentProfile();
  const float end = domainLength;
  bool island = false;
  const int count = int(iceBlocks.size());
  for (int i = 0; i < count; ++i) {
    IceBlock& block = iceBlocks[i];
    // Seawards of the grounding line a block keeps the velocities it had.
    if (block.westWall < velocity.groundingLineX) {
      block.eastVelocity = velocity.Greenland(block.eastWall);
      block.westVelocity = velocity.Greenland(block.westWall);
    }
    // Islands: ice grounded again seawards of floating ice or of an emptied block melts.
    if (!block.grounded) {
      island = true;
    } else if (island) {
      block.PostGroundingLineShrink(islandMelt);
    }
    // The last grounded block before floating ice or open water melts at the ocean rate, switch
    // or not; ice that ends on land does not.
    if (i + 1 < count && block.grounded && iceBlocks[i + 1].OpenToSea()) {
      block.PostGroundingLineShrink(groundingLineMelt);
    }
    block.Advection(dt, bedrock, meltRate, surfaceMelt);
    if (block.center > end) QueueForRemoval(block, i);
  }
}

void GlaciumSystem::QueueForRemoval(IceBlock& block, int index) {
  block.destroyFlag = true;
  blockDestroyQueue.push_back(index);
}

void GlaciumSystem::AddIceAtDivide() {
  if (iceBlocks.empty()) {
    CreateBlock(0, 0.25f);
  } else if (iceBlocks.front().westWall >= 0.125f) {
    CreateBlock(0, iceBlocks.front().westWall);
  }
}

void GlaciumSystem::ApplyLowerBounds() {
  if (currentInputVolumeRate < minInputVolumeRate) currentInputVolumeRate = minInputVolumeRate;
  if (currentMeltRate < minMeltRate) currentMeltRate = minMeltRate;
}

void GlaciumSystem::CreateBlock(int index, float halfWidth) {
  index = std::clamp(index, 0, int(iceBlocks.size()));
  float westVelocity = greenlandMode ? IceVelocity::GetVelocityAtXPosGreenland(0.0f) : 1.0f;
  westVelocity = std::max(westVelocity, 1e-10f);
  int n = blockCount;
  blockCount = n + 1;
  float eastVelocity = greenlandMode ? IceVelocity::GetVelocityAtXPosGreenland(halfWidth)
                                     : IceVelocity::GetVelocityAtXPos(halfWidth);
  // A frequency below 1 would divide by zero; it counts as 1 (every block a candidate).
  bool willCalve = n % std::max(1, calveFrequency) == 0;
  IceBlock block;
  block.id = n;
  block.Init(0.0f, -halfWidth, halfWidth, currentInputVolumeRate, westVelocity, eastVelocity,
             HeightLookup(bedrockCurve), willCalve);
  iceBlocks.insert(iceBlocks.begin() + index, block);
  // Blocks queued in this step keep their names after the insertion.
  for (int& queued : blockDestroyQueue) {
    if (queued >= index) ++queued;
  }
  blockToPlacePenguin_ = index;
}

void GlaciumSystem::DestroyBlock(int index) {
  if (index < 0 || index >= int(iceBlocks.size())) return;
  iceBlocks.erase(iceBlocks.begin() + index);
  if (index == blockToPlacePenguin_) {
    blockToPlacePenguin_ = -1;
  } else if (index < blockToPlacePenguin_) {
    --blockToPlacePenguin_;
  }
}

const IceBlock* GlaciumSystem::BlockToPlacePenguin() const {
  return blockToPlacePenguin_ < 0 ? nullptr : &iceBlocks[blockToPlacePenguin_];
}

const IceBlock* GlaciumSystem::FindBlock(int id) const {
  if (id < 0) return nullptr;
  auto found =
      std::lower_bound(iceBlocks.begin(), iceBlocks.end(), id,
                       [](const IceBlock& block, int wanted) { return block.id > wanted; });
  if (found != iceBlocks.end() && found->id == id) return &*found;
  // A block inserted away from the divide breaks the order; a rider misses only once, when its
  // block has gone, so the full walk stays rare.
  found = std::find_if(iceBlocks.begin(), iceBlocks.end(),
                       [id](const IceBlock& block) { return block.id == id; });
  return found != iceBlocks.end() ? &*found : nullptr;
}

}  // namespace glacium
