#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vector3.h"
#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "presentation/grounding_line_marker.h"
#include "presentation/leader_lines.h"
#include "simulation/glacium_system.h"

namespace glacium {

/// The names of what a child sees, each on a small card with a leader line to its part of the
/// picture, following it: "ice sheet", "ice shelf", "grounding line", "iceberg", "sea level" and
/// "bedrock". Shown, with the grounding-line marker, while the labels are on: from the start on
/// classroom levels and in teacher mode, on any ice level once the pause menu's switch is
/// ticked. A card never lies under a panel, a value tab, the marker's flag or another card;
/// where it finds no room near its part it hides.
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
  /// Whether the names start on (a classroom level or teacher mode); the level's builder knows.
  /// Unset, they start off.
  std::function<bool()> offered;
  /// One card a name, placed by its anchors on a canvas that covers the screen.
  std::array<engine::Ref<engine::GameObject>, NAME_COUNT> cards;
  /// Draws the cards' leader lines.
  engine::Ref<LeaderLines> leaders;
  /// What no card may cover while it is shown: the rate panels, their value tabs, the
  /// instruments and the buttons.
  std::vector<engine::Ref<engine::RectTransform>> panels;
  /// Holds messages made while the level runs (the tutorial's); no card covers a shown one.
  engine::Ref<engine::GameObject> messages;
  /// The pause menu's Labels switch, set at the start to whether the names show.
  engine::Ref<engine::Toggle> toggle;

  /// The pause menu's Labels switch.
  void SetLabelsOn(bool on) { labelsOn_ = on; }
  bool LabelsOn() const { return labelsOn_; }
  /// Whether names and marker show now: the labels are on.
  bool Shown() const { return labelsOn_; }
  /// Starts the labels on where the level offers them, and the switch saying so.
  void Start() override;
  /// Moves each card to its part of the picture with a line to it, or hides it where that part
  /// is missing, off the screen or without room.
  void LateUpdate() override;

 private:
  /// A part of the picture: the world point a card points at, and whether its card goes below
  /// it (for parts under the water or in the rock) rather than above.
  struct Feature {
    engine::Vector3 world;
    bool below = false;
  };
  /// Where the part `name` is; none when the sheet has no such part.
  std::optional<Feature> Find(Name name) const;
  std::optional<Feature> NearestBerg(const std::vector<IceBlock>& blocks, std::size_t front) const;
  /// The screen rectangles of the panels shown now.
  std::vector<engine::Rect> PanelRects() const;
  /// The screen rectangle of the marker's pole and flag; none while it is hidden.
  std::optional<engine::Rect> FlagRect() const;
  void Place(Name name, std::vector<engine::Rect>& taken, std::vector<LeaderLines::Line>& lines);
  void HideAll();

  bool labelsOn_ = false;
  /// The panels of this frame, before any card was placed.
  std::vector<engine::Rect> panels_;
};

}  // namespace glacium
