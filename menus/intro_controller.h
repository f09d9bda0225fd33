#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace glacium {

/// The intro's timed fade into the main menu: waits for the splash screen, fades in, holds for
/// `secondsTillLoadTranistion`, fades out and loads "MainMenu" 0.6 s later.
class IntroController : public engine::Component {
 public:
  /// Seconds the fade-out takes before the main menu loads.
  static constexpr float FADE_OUT_SECONDS = 0.6f;
  static constexpr const char* NEXT_SCENE = "MainMenu";

  /// Disabled in the scene; enabling it plays the fade-in.
  engine::Ref<engine::Animator> fadeIn;
  /// Disabled in the scene; enabling it plays the fade-out.
  engine::Ref<engine::Animator> fadeOut;
  /// Seconds from the start of the fade-in to the start of the fade-out.
  float secondsTillLoadTranistion = 0.0f;
  /// The fade-out and the load have been started.
  bool isLoading = false;

  void Start() override;
  /// A tap, a click or a key skips the rest of the title card.
  void Update() override;

  /// Starts the fade-out and the load; ignored (and not remembered) while they already run or
  /// while the splash screen shows. An early call skips the rest of the fade-in.
  void LoadNextScene();

 private:
  engine::Routine StartUp();
  engine::Routine DelayedSceneLoad();
};

}  // namespace glacium
