#include "menus/intro_controller.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"

namespace glacium {

namespace {

// A frame clock that lands on the end of a wait counts as having reached it.
constexpr double TIME_TOLERANCE = 1e-4;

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

engine::Routine IntroController::StartUp() {
  while (engine::Application::isShowingSplashScreen()) co_await engine::EndOfFrame{};
  Enable(fadeIn);
  double fadeInStart = engine::Time::timeAsDouble();
  while (!HavePassed(fadeInStart, secondsTillLoadTranistion)) co_await engine::EndOfFrame{};
  LoadNextScene();
}

void IntroController::LoadNextScene() {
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
