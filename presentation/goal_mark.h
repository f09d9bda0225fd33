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
#include "simulation/level_goal.h"

namespace glacium {

/// The goal's flags in the scene: a pole with a square flag at each end of the band when the
/// goal is about a place on the flow line, standing from the bed to above the ice there; in the
/// high-contrast look a wider white pole and the flag on black edges.
class GoalMark : public engine::Component {
 public:
  /// The sheet the flags stand over.
  engine::Ref<GlaciumSystem> system;
  /// Receives the flags' mesh.
  engine::Ref<engine::MeshFilter> meshFilter;

  /// Flags the places `goal` names; none for no goal or a goal about no place.
  void Show(const std::optional<LevelGoal>& goal);
  /// Where the flags stand, landward first.
  const std::vector<float>& Places() const { return places_; }

  void Start() override;
  /// Redraws the flags over the ice as it is now.
  void Update() override;

 private:
  void AddQuad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
               engine::Color color);

  std::shared_ptr<engine::Mesh> mesh_;
  std::vector<float> places_;
  std::vector<engine::Vector3> vertices_;
  std::vector<engine::Color> colors_;
  std::vector<int> indices_;
};

}  // namespace glacium
