#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "play/level.h"

namespace glacium {

/// The main menu: the ways to the map, the penguin shop and the two tutorial levels, the maker's
/// page, the language, and the three settings (volume, music, teacher mode). Every way out of the
/// menus ends the menu music first.
class MainMenu : public engine::Component {
 public:
  static constexpr const char* SHOP_SCENE = "PenguinShop";

  std::string mapSceneName = "Map";
  std::string aboutURL;
  /// Hidden when the menu starts: the menu never offers to quit.
  engine::Ref<engine::GameObject> quitButton;
  engine::Ref<engine::Slider> volumeSlider;
  engine::Ref<engine::Toggle> playMusicToggle;
  engine::Ref<engine::Toggle> teacherModeToggle;
  /// Shown while the latest save failed, with `notSavedText` saying so and where.
  engine::Ref<engine::GameObject> notSavedPanel;
  engine::Ref<engine::Text> notSavedText;
  /// Wired by the scene; the menu's operations leave them alone.
  engine::Ref<engine::Button> dataPrivacyButton;
  engine::Ref<engine::GameObject> dataPrivacyText;
  /// Levels the tutorial buttons start, past the map and its star requirements; none when the
  /// content lacks them.
  std::optional<Level> antarcticaTutorialDetails;
  std::optional<Level> greenlandTutorialDetails;

  /// Hides the quit button, loads the stored settings into the widgets and the game manager, and
  /// shows the not-saved line when the settings could not be saved.
  void Start() override;

  void OnPressPlay();
  void OnPressShop();
  void OnPressQuit();
  void OnPressAbout();
  void OnSetVolume(const engine::Slider& slider);
  void OnSetPlayMusic(const engine::Toggle& toggle);
  void OnPressAntarcticaTutorial();
  void OnPressGreenlandTutorial();
  void OnToggleTeacherMode(bool teacherMode);
  /// Switches to the next language on offer, stores it and builds the menu again in it.
  void OnPressLanguage();

  /// Ends the menu music, if any plays.
  static void EndMenuMusic();

 private:
  static void StartTutorial(const std::optional<Level>& level, const char* region);
};

}  // namespace glacium
