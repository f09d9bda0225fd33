#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace glacium {

class MapMenu;

/// One level's button on the map. Unlocked, a click shows the level's information and the
/// button shows the stars earned on it; locked, it is greyed and a click says how many stars
/// open it. Expects a child
/// "Pressed/Stars" holding the images "Star1On", "Star2On" and "Star3On", disabled in the
/// scene, and may have a "Lock" child shown while the level is locked and a "Goal Badge" child
/// shown once the level's science goal has been met.
class LevelButton : public engine::Component {
 public:
  static constexpr const char* STARS_PATH[] = {"Pressed", "Stars"};
  static constexpr const char* STAR_NAMES[] = {"Star1On", "Star2On", "Star3On"};
  static constexpr const char* LOCK_NAME = "Lock";
  static constexpr const char* GOAL_BADGE_NAME = "Goal Badge";
  /// The button picture's tint while the level is locked (white while open).
  static constexpr engine::Color LOCKED_TINT{0.62f, 0.66f, 0.72f, 1};
  /// The locked tint in the high-contrast look: light enough for the dark number on it; the
  /// lock still tells the two apart.
  static constexpr engine::Color LOCKED_TINT_HIGH_CONTRAST{0.85f, 0.87f, 0.9f, 1};

  /// The id of the level this button stands for.
  int levelID = 0;
  /// The button on this object, found when started.
  engine::Ref<engine::Button> button;

  /// Greys the button and shows its lock; a click then explains the lock instead of selecting.
  void SetLevelButtonLocked();
  /// True while the stars last read from storage do not open the level.
  bool IsLocked() const { return locked_; }
  /// Enables the first n star images for the n stars stored for the level; the level with id 0
  /// never shows stars. None is disabled here.
  void SetStarsOnLevel();

  /// Gives the button its one click action, then reads the lock state and stars.
  void Start() override;
  /// A locked button's tint follows the high-contrast switch.
  void LateUpdate() override;
  /// Reads the lock state and stars from storage again, as the developer controls do after
  /// changing the stored total.
  void Refresh();

 private:
  /// The map on this object or the nearest ancestor, or null.
  MapMenu* FindMap() const;
  void ShowLock(bool shown);
  void Tint(bool locked);

  bool locked_ = false;
};

}  // namespace glacium
