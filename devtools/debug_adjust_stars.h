#pragma once

#include "engine/core/component.h"

namespace glacium {

/// A developer's keys on the map: Up adds a star to the stored total, Down takes one away while
/// the total is above 0. After a change the map's buttons and star label are refreshed.
class DebugAdjustStars : public engine::Component {
 public:
  static constexpr const char* MORE_KEY = "Up";
  static constexpr const char* LESS_KEY = "Down";

  /// Refreshes every level button in the scene (shown or hidden), then runs the start-up of the
  /// scene's first map again, so lock states, stars and the star total follow the stored values.
  void UpdateAllUI();

  /// Reads the keys of this frame; Up wins when both went down together.
  void Update() override;
};

}  // namespace glacium
