/*
 * Runs the title card as two routines. `StartUp` waits out the splash screen, fades in, holds and
 * calls `LoadNextScene`; a press seen by `Update` calls the same method earlier. The first
 * accepted call sets `isLoading` and starts `DelayedSceneLoad`, so later ones return at once.
 */
#include "menus/intro_controller.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"

namespace glacium {

namespace {

// A frame clock that lands on the end of a wait counts as having reached it.
constexpr double TIME_TOLERANCE = 1e-4;

// With the tolerance, 0.59995 s already completes a wait of 0.6 s instead of costing one more
// frame.
bool HavePassed(double since, float seconds) {
  return engine::Time::timeAsDouble() - since + TIME_TOLERANCE >= seconds;
}

void Enable(const engine::Ref<engine::Animator>& animator) {
  if (animator) animator->SetEnabled(true);
}

}  // namespace

void IntroController::Start() {
  StartRoutine("StartUp", StartUp());
}

void IntroController::Update() {
  bool tapped = engine::Input::touchCount() > 0 &&
                engine::Input::GetTouch(0).phase == engine::TouchPhase::BEGAN;
  if (tapped || engine::Input::GetMouseButtonDown(0) || engine::Input::anyKeyDown())
    LoadNextScene();
}

engine::Routine IntroController::StartUp() {
  while (engine::Application::isShowingSplashScreen()) co_await engine::EndOfFrame{};
  Enable(fadeIn);
  // Taken after the splash loop, so splash time does not shorten the hold.
  double fadeInStart = engine::Time::timeAsDouble();
  while (!HavePassed(fadeInStart, secondsTillLoadTranistion)) co_await engine::EndOfFrame{};
  LoadNextScene();
}

void IntroController::LoadNextScene() {
  // After a skip, `StartUp` still runs to its end and calls this again; `isLoading` stops a second
  // load.
  if (isLoading || engine::Application::isShowingSplashScreen()) return;
  isLoading = true;
  Enable(fadeOut);
  StartRoutine("DelayedSceneLoad", DelayedSceneLoad());
}

engine::Routine IntroController::DelayedSceneLoad() {
  double fadeOutStart = engine::Time::timeAsDouble();
  while (!HavePassed(fadeOutStart, FADE_OUT_SECONDS)) co_await engine::EndOfFrame{};
  engine::SceneManager::LoadScene(NEXT_SCENE);
}

}  // namespace glacium
