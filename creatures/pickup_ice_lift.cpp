/*
 * Recomputes a pickup's height each frame from its recorded place and the current ice blocks.
 * Start() measures the trigger relative to the object, and Update() feeds that extent to
 * ShownHeight(), which keeps no state.
 */
#include "creatures/pickup_ice_lift.h"

#include "creatures/pickup.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "play/game_manager.h"
#include "simulation/glacium_system.h"

namespace glacium {

namespace {

// The live block whose walls hold x; blocks that count as gone hold nothing.
const IceBlock* BlockOver(float x, const std::vector<IceBlock>& blocks) {
  // Walls are half-open, so an x on the wall shared by two blocks belongs to the eastern one.
  for (const IceBlock& block : blocks)
    if (!block.destroyFlag && block.westWall <= x && x < block.eastWall) return &block;
  return nullptr;
}

}  // namespace

float PickupIceLift::ShownHeight(engine::Vector3 placed, bool hazard, Extent extent,
                                 const std::vector<IceBlock>& blocks, const HeightLookup& bedrock) {
  const IceBlock* block = BlockOver(placed.x, blocks);
  if (!block) return placed.y;
  float center = placed.y + extent.centerOffset;
  float top = block->elevation;
  float base = block->elevation - block->thickness;
  // With placed.y 0, centre offset 0.5, half height 1, top 2 and base -4, the centre 0.5 is
  // inside. The surface case gives 2.5, the under-ice case -5.5, so the trigger just touches the
  // ice.
  if (center <= base || center >= top) return placed.y;
  bool roomBelow = base - bedrock(placed.x) >= 2.0f * extent.halfHeight;
  if (hazard && !block->grounded && roomBelow)
    return base - extent.halfHeight - extent.centerOffset;
  return top + extent.halfHeight - extent.centerOffset;
}

void PickupIceLift::Start() {
  auto* collider = gameObject().GetComponentInChildren<engine::Collider2D>(true);
  if (!collider) return;
  engine::Bounds bounds = collider->bounds();
  extent_.centerOffset = (bounds.min.y + bounds.max.y) * 0.5f - transform().position().y;
  extent_.halfHeight = (bounds.max.y - bounds.min.y) * 0.5f;
}

void PickupIceLift::Update() {
  std::shared_ptr<Pickup> record = pickup.lock();
  GameManager* manager = GameManager::Instance();
  if (!record || !manager || !manager->glaciumSystem) return;
  const GlaciumSystem& driver = *manager->glaciumSystem;
  // Starting from the recorded place matters: a height already lifted would test as outside the
  // ice and never come back down.
  engine::Vector3 placed = record->Position();
  placed.y = ShownHeight(placed, record->Value() == 0, extent_, driver.iceBlocks,
                         HeightLookup(driver.bedrockCurve));
  transform().SetPosition(placed);
}

}  // namespace glacium
