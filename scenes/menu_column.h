#pragma once

#include <optional>

#include "engine/core/component.h"
#include "scenes/menu_widgets.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace glacium {

/// Stacks a panel's rows from its top down and keeps the panel as tall as they need, in a
/// landscape and in a portrait window alike: a panel takes one more row by one more `Next`,
/// with nothing else to move. The panel's vertical anchors must meet (a fixed height), and its
/// pivot says which way it grows.
class MenuColumn : public engine::Component {
 public:
  /// Room at the top and the bottom of the panel, and between two rows, in reference units.
  static constexpr float EDGE = 48.0f;
  static constexpr float GAP = 18.0f;

  /// Makes `panel` a column of rows `inset` units in from its sides, where `place` and
  /// `portrait` put it (the height of either is the rows').
  static MenuColumn* On(engine::GameObject& panel, float inset, const MenuWidgets::Place& place,
                        std::optional<MenuWidgets::Place> portrait = std::nullopt);

  /// A row's place in a landscape window and in a portrait one.
  struct Slot {
    MenuWidgets::Place place;
    MenuWidgets::Place portrait;
  };
  /// The place of a row under the last one, across the panel, `height` units tall, and
  /// `portraitHeight` in a portrait window (where a phone's fingertip needs more of them); the
  /// panel grows by it. Give the widget `place`, then `portrait` with `MenuWidgets::PortraitPlace`.
  Slot Next(float height, float portraitHeight);
  /// The panel's height for the rows so far, in a landscape window.
  float height() const;
  /// The same in a portrait window.
  float portraitHeight() const;

 private:
  void Fit();
  MenuWidgets::Place RowPlace(float& used, float height) const;

  float inset_ = 0.0f;
  float used_ = 0.0f;
  float portraitUsed_ = 0.0f;
  MenuWidgets::Place place_;
  std::optional<MenuWidgets::Place> portrait_;
};

}  // namespace glacium
