/*
 * Carries one penguin through riding, falling and removal. Update looks the block up by id each
 * frame, as the record keeps no pointer to it; Ride follows a live block, and Fall takes over once
 * the block is missing or flagged. Removal takes two steps: destroyFlag is raised here, and the
 * owner then calls Destroy and drops the record.
 */
#include "creatures/penguin.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/time.h"

namespace glacium {

Penguin::Penguin(const IceBlock& iceBlock_, const engine::Template& penguinTemplate,
                 engine::Ref<GlaciumSystem> glaciumSystem_)
    : iceBlock(iceBlock_.id), glaciumSystem(glaciumSystem_) {
  // previousX still holds its initial -10 here; the first Ride moves the object to the block's
  // centre.
  penguinObject = engine::Instantiate(penguinTemplate, {previousX, iceBlock_.elevation, 0.0f});
  if (penguinObject) animController = penguinObject->GetComponent<PenguinAnimationController>();
  previousHeight = iceBlock_.elevation;
}

void Penguin::Update() {
  // A hazard may have destroyed the object; the record then only has to leave.
  if (!penguinObject) {
    destroyFlag = true;
    return;
  }
  const IceBlock* block = glaciumSystem ? glaciumSystem->FindBlock(iceBlock) : nullptr;
  if (block && !block->destroyFlag) {
    Ride(*block);
  } else {
    iceBlock = -1;
    Fall();
  }
}

void Penguin::Ride(const IceBlock& block) {
  penguinObject->transform().SetPosition({block.center, block.elevation, 0.0f});
  // While the block's centre is unchanged, previousHeight is left alone, so the next climb is
  // measured from the last move and no zero enters the smoothing in between.
  if (previousX == block.center) return;
  if (animController) animController->SetVerticalMovement(block.elevation - previousHeight);
  previousHeight = block.elevation;
  previousX = block.center;
}

void Penguin::Fall() {
  if (animController) {
    animController->SetVerticalMovement(0.0f);
    animController->SetOnGround(false);
  }
  engine::Transform& transform = penguinObject->transform();
  engine::Vector3 p = transform.position();
  // Rock is solid: a faller comes to rest on the bed (or the sea floor) instead of sinking in.
  const bool hasBed = glaciumSystem && !glaciumSystem->bedrockCurve.keys().empty();
  const float bed = hasBed ? glaciumSystem->Bedrock(p.x) : DELETE_HEIGHT;
  const float fallen = p.y - FALL_RATE * engine::Time::deltaTime();
  if (hasBed && fallen <= bed) {
    // The min stops a fall at the bed without lifting a faller already under it: from 0.01 over a
    // bed at 0, a drop of 0.02 ends at 0, but from -1 it stays at -1.
    p.y = std::min(p.y, bed);
    landedTime += engine::Time::deltaTime();
  } else {
    p.y = fallen;
  }
  transform.SetPosition({p.x, p.y, 0.0f});
  if (p.y < DELETE_HEIGHT || p.x > DELETE_DISTANCE || landedTime >= LANDED_TIME) destroyFlag = true;
}

void Penguin::Destroy() {
  if (penguinObject) engine::Destroy(penguinObject.Get());
}

}  // namespace glacium
