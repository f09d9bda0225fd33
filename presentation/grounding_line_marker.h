#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// A flag on a pole standing where the ice lifts off the bed, eased along as the grounding line
/// moves; hidden while the sheet has none.
class GroundingLineMarker : public engine::Component {
 public:
  /// How fast the flag closes on the grounding line: the share of the distance per second.
  static constexpr float EASE_RATE = 3.0f;
  /// How far the pennant reaches out to sea from the pole, in world units.
  static constexpr float FLAG_LENGTH = 2.2f;

  /// The sheet it marks.
  engine::Ref<GlaciumSystem> system;
  /// Receives the flag's mesh.
  engine::Ref<engine::MeshFilter> meshFilter;

  /// `shown` moved towards `target` by `EASE_RATE` x `deltaTime` of the way, never past it.
  static float Ease(float shown, float target, float deltaTime);

  void Start() override;
  /// Follows the sheet's grounding line and redraws the flag there.
  void Update() override;
  /// Where the flag stands now; none while it is hidden.
  std::optional<float> ShownX() const { return shownX_; }
  /// Height of the pole's top at the flag, for a caption above it.
  float TopY() const { return topY_; }

 private:
  void Redraw(float bed, float top);

  std::shared_ptr<engine::Mesh> mesh_;
  std::optional<float> shownX_;
  float topY_ = 0.0f;
  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Color> colors_;
  std::vector<int> indices_;
};

}  // namespace glacium
