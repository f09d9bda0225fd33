#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace glacium {

/// The HUD's goal line: the running level's goal sentence and the seconds held so far out of
/// those it asks for, or that it is met. The panel is hidden on a level without a goal.
class GoalProgressLabel : public engine::Component {
 public:
  engine::Ref<engine::GameObject> panel;
  engine::Ref<engine::Text> label;

  void Update() override;
};

}  // namespace glacium
