#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/curve.h"
#include "engine/core/ref.h"
#include "engine/core/template.h"

namespace glacium {

class GameManager;

/// Bootstraps a bare test scene: when started it registers its templates and first curve with
/// the game manager's library, never replacing an entry already there, and puts the manager in
/// play.
class TestScript : public engine::Component {
 public:
  static constexpr const char* PENGUIN_KEY = "penguin";
  static constexpr const char* COLLECTABLE_KEY = "collectable";
  static constexpr const char* FISH_KEY = "fish";
  static constexpr const char* CURVE_KEY = "test";

  engine::Template penguinTemplate;
  engine::Template collectableTemplate;
  engine::Template fishTemplate;
  /// The first is registered under "test"; needs at least one.
  std::vector<engine::Curve> bedrockCurveList;
  /// The game manager, taken when started.
  engine::Ref<GameManager> gameManager;

  /// Without a game manager in the scene nothing happens but an error line.
  void Start() override;
};

}  // namespace glacium
