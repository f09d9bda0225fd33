#pragma once

#include <string>

#include "engine/core/vector2.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_painter.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// Small builders for the menu scenes' widgets, laid out in 1920x1080 reference units.
class MenuWidgets {
 public:
  /// Where a widget sits in its parent: anchors, then the offset and size in reference units.
  struct Place {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size{100.0f, 100.0f};
    /// The point of the widget that `position` places, as fractions of its own size.
    engine::Vector2 pivot{0.5f, 0.5f};

    /// A fixed-size widget centred `position` away from the anchor point.
    static Place At(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
      return {anchor, anchor, position, size};
    }
    /// A fixed-size widget whose own `anchor` point (a corner, an edge's middle) sits `position`
    /// away from the same point of its parent.
    static Place Pinned(engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
      return {anchor, anchor, position, size, anchor};
    }
    /// Stretched between two points of the parent given as fractions of its size.
    static Place Span(engine::Vector2 min, engine::Vector2 max) {
      return {min, max, {}, {0.0f, 0.0f}};
    }
    /// The whole parent, less `inset` on every side.
    static Place Fill(float inset = 0.0f) {
      return {{0.0f, 0.0f}, {1.0f, 1.0f}, {}, {-2.0f * inset, -2.0f * inset}};
    }
  };

  static engine::GameObject* Node(engine::Scene& scene, engine::GameObject* parent,
                                  const std::string& name, const Place& place);
  /// Where `object` sits instead in a portrait window.
  static void PortraitPlace(engine::GameObject& object, const Place& place);
  static engine::Text* Label(
      engine::Scene& scene, engine::GameObject* parent, const std::string& name,
      const std::string& text, int fontSize, const Place& place,
      engine::TextAlignment alignment = engine::TextAlignment::MIDDLE_CENTER);
  /// An art picture fitted into its place, its proportions kept.
  static engine::Image* Picture(engine::Scene& scene, engine::GameObject* parent,
                                const std::string& name, const std::string& art,
                                const Place& place);
  /// The same, the art drawn into a square of `pixels` (for places whose size says nothing of
  /// how large the art shows, such as stretched ones); an empty `art` leaves the picture unset.
  static engine::Image* Picture(engine::Scene& scene, engine::GameObject* parent,
                                const std::string& name, const std::string& art, const Place& place,
                                float pixels);
  /// A white panel button with an icon at its left (none for an empty `icon`) and a label.
  static engine::Button* PanelButton(engine::Scene& scene, engine::GameObject* parent,
                                     const std::string& name, const std::string& label,
                                     const std::string& icon, const Place& place,
                                     int fontSize = 56);
  /// Where a `PanelButton` sits instead in a portrait window, its icon and label placed anew
  /// for that size.
  static void PortraitButton(engine::Button& button, const Place& place);
  /// Marks `button` as its screen's default action (where the keys' focus starts and what
  /// Enter presses) and hands it back.
  static engine::Button* Default(engine::Button* button);
  /// A switch in a row at `place` (`portrait` in a portrait window), its box of `BOX` units at
  /// the left and its words (as many lines as the row's height holds) beside it.
  static engine::Toggle* Switch(engine::Scene& scene, engine::GameObject* parent,
                                const std::string& name, const std::string& words, int fontSize,
                                const Place& place, const Place& portrait);
  static constexpr float BOX = 80.0f;
  /// A horizontal slider from `minValue` to `maxValue` filling its place, at `minValue`.
  static engine::Slider* Slider(engine::Scene& scene, engine::GameObject* parent,
                                const std::string& name, const Place& place, float minValue = 0.0f,
                                float maxValue = 1.0f);
  /// A white rounded panel behind other widgets.
  static engine::GameObject* Panel(engine::Scene& scene, engine::GameObject* parent,
                                   const std::string& name, const Place& place);
  /// A plain pale sheet, for panels too tall or too wide for the rounded art, whose corners
  /// and rim grow with it.
  static engine::GameObject* Sheet(engine::Scene& scene, engine::GameObject* parent,
                                   const std::string& name, const Place& place);
  /// The same, its art drawn `pixels` high and twice as wide.
  static engine::GameObject* Panel(engine::Scene& scene, engine::GameObject* parent,
                                   const std::string& name, const Place& place, float pixels);
};

}  // namespace glacium
