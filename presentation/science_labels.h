#pragma once

#include <array>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/render/camera.h"
#include "presentation/grounding_line_marker.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// The names of what a child sees, each on a small card that follows its part of the picture:
/// "ice sheet", "ice shelf", "grounding line", "iceberg", "sea level" and "bedrock". Shown, with
/// the grounding-line marker, on classroom levels and in teacher mode while the labels are on.
class ScienceLabels : public engine::Component {
 public:
  /// The names, in the order of `cards`.
  enum Name { ICE_SHEET, ICE_SHELF, GROUNDING_LINE, ICEBERG, SEA_LEVEL, BEDROCK, NAME_COUNT };
  /// The English name on each card, which also names the card's object.
  static constexpr std::array<const char*, NAME_COUNT> TEXTS{
      "ice sheet", "ice shelf", "grounding line", "iceberg", "sea level", "bedrock"};
  /// The key of the text each card shows.
  static constexpr std::array<const char*, NAME_COUNT> KEYS{
      "hud.label.iceSheet", "hud.label.iceShelf", "hud.label.groundingLine",
      "hud.label.iceberg",  "hud.label.seaLevel", "hud.label.bedrock"};

  engine::Ref<GlaciumSystem> system;
  engine::Ref<engine::Camera> camera;
  engine::Ref<GroundingLineMarker> marker;
  /// Whether the level offers the names at all (a classroom level or teacher mode); the level's
  /// builder knows. Unset, they never show.
  std::function<bool()> offered;
  /// One card a name, placed by its anchors on a canvas that covers the screen.
  std::array<engine::Ref<engine::GameObject>, NAME_COUNT> cards;

  /// The pause menu's Labels switch.
  void SetLabelsOn(bool on) { labelsOn_ = on; }
  bool LabelsOn() const { return labelsOn_; }
  /// Whether names and marker show now: a classroom level or teacher mode, and the labels on.
  bool Shown() const;
  /// Moves each card to its part of the picture, or hides it where that part is missing or off
  /// the screen.
  void LateUpdate() override;

 private:
  /// The world point the card of `name` points at; false when the sheet has no such part.
  bool Anchor(Name name, engine::Vector3& world) const;
  bool NearestBerg(const std::vector<IceBlock>& blocks, std::size_t front,
                   engine::Vector3& world) const;
  void Place(Name name);

  bool labelsOn_ = true;
};

}  // namespace glacium
