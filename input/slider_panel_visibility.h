#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace glacium {

/// Shows each slider's panel (its icon, word and value around it) exactly while the slider itself
/// is shown, so a rate the level keeps fixed leaves no empty panel behind. Sits on an object that
/// stays active.
class SliderPanelVisibility : public engine::Component {
 public:
  struct Panel {
    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> panel;
  };
  std::vector<Panel> panels;

  void LateUpdate() override;
};

}  // namespace glacium
