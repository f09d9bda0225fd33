#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace glacium {

/// The HUD's goal line: the running level's goal sentence and the seconds held so far out of
/// those it asks for, or that it is met. The panel is hidden on a level without a goal, and is
/// as tall as its lines need, up to `maxPanelHeight`, so two lines on a wide screen do not cover
/// the sea that five need on a small one.
class GoalProgressLabel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> label;
  /// Reference units: the panel's tallest, and what it has around the label's lines.
  float maxPanelHeight = 250.0f;
  float panelPadding = 70.0f;

  void Update() override;

 private:
  void FitPanel();
};

}  // namespace glacium
