// Every test starts from the process-wide state a fresh process has, so the binary passes when
// it runs all its tests in one process, in any order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "creatures/creature_director.h"
#include "creatures/penguin_manager.h"
#include "creatures/pickup.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "play/active_lesson.h"
#include "play/game_manager.h"
#include "play/glacium_resources.h"
#include "records/results_recorder.h"
#include "scenes/scene_narrator.h"
#include "scenes/test_scene_controls.h"
#include "shop/shop_manager.h"
#include "simulation/ice_velocity.h"

namespace glacium {
namespace {

// The seed a fresh process's generator starts from.
constexpr std::uint32_t FRESH_SEED = 12345u;

class CleanProcessState : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    IceVelocity::Reset();
    // Records without an object have nothing that would take them out with a scene.
    std::vector<std::shared_ptr<Pickup>> left = Pickup::GlobalPickupList();
    for (const auto& pickup : left) pickup->Destroy();
    GlaciumResources::ClearTemplateLibrary();
    CreatureDirector::ResetKillCount();
    PenguinManager::penguinResource.clear();
    PenguinManager::greenlandPenguinAltResource.clear();
    ShopManager::isFirstTimePenguinInit = true;
    ShopManager::isFirstTimeSealInit = true;
    TestSceneControls::useScreenSpaceInput = false;
    SceneNarrator::SetListener({});
    engine::Random::InitState(FRESH_SEED);
    engine::Time::SetTimeScale(1.0f);
    engine::AudioListener::SetVolume(1.0f);
    engine::AudioListener::SetPause(false);
    engine::Application::SetReduceMotion(false);
    engine::Application::SetHighContrast(false);
    engine::Log::SetListener({});
    engine::Log::SetQuiet(false);
    engine::Text::SetTextScale(1.0f);
    Locale::Reset();
    ResultsRecorder::Stop();
    ResultsRecorder::SetQueueFile({});
    ActiveLesson::Close();
  }
};

const bool installed = [] {
  // The game and the programs the tests start speak English whatever the machine's language:
  // with no stored choice they would follow these.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) ::unsetenv(variable);
  ::setenv("LANG", "C", 1);
  ::testing::UnitTest::GetInstance()->listeners().Append(new CleanProcessState);
  return true;
}();

}  // namespace
}  // namespace glacium
