#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// A debug marker that covers one block of the sheet, turning red once the block is a berg.
/// Nothing creates markers; a developer attaches one where wanted.
class IceBlockView : public engine::Component {
 public:
  /// The sprite display of the marker's own object.
  engine::Ref<engine::SpriteRenderer> sr;

  /// Follows the block now at `index` of `system`'s sheet and takes the object's sprite display.
  void Init(const GlaciumSystem& system, int index);
  /// The block followed, or null once it has left the sheet (or the sheet was replaced).
  const IceBlock* block() const;
  /// Removes the marker's object.
  void Destroy();

  /// Covers the block: centred on its surface, as wide as its walls and as tall as its thickness.
  void Update() override;

 private:
  // Blocks live by value in the driver's list. New ones enter only at the divide, and those
  // removed are the ones past the domain end, seawards of every other, so a block's position
  // grows by exactly one for each block the driver creates. A sheet replaced by a reset or a
  // snapshot breaks that; for a debug aid the marker then simply stays where it was.
  engine::Ref<const GlaciumSystem> system_;
  int index_ = -1;
  int blockCountAtInit_ = 0;
};

}  // namespace glacium
