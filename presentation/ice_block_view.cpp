/*
 * Keeps a sprite over one block of the ice sheet. Init records the system, the index and the block
 * count at that moment. Update looks the block up afresh through block() and copies its place and
 * size to the transform, which stays as it was when no block is found.
 */
#include "presentation/ice_block_view.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace glacium {

namespace {
constexpr engine::Color BERG_TINT{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void IceBlockView::Init(const GlaciumSystem& system, int index) {
  system_ = &system;
  index_ = index;
  blockCountAtInit_ = system.blockCount;
  sr = GetComponent<engine::SpriteRenderer>();
}

const IceBlock* IceBlockView::block() const {
  if (!system_ || index_ < 0) return nullptr;
  const std::vector<IceBlock>& blocks = system_->iceBlocks;
  // Index 3 taken at a count of 10 becomes 5 at a count of 12.
  const int index = index_ + (system_->blockCount - blockCountAtInit_);
  return index < int(blocks.size()) ? &blocks[index] : nullptr;
}

void IceBlockView::Destroy() {
  engine::Destroy(&gameObject());
}

void IceBlockView::Update() {
  const IceBlock* followed = block();
  if (!followed) return;
  transform().SetPosition({followed->center, followed->elevation, 0.0f});
  transform().SetLocalScale({followed->eastWall - followed->westWall, followed->thickness, 0.0f});
  // Never tinted back: the marker remembers that its block calved.
  if (followed->isBerg && sr) sr->SetColor(BERG_TINT);
}

}  // namespace glacium
