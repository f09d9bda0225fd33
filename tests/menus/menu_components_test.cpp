/*
 * Runs small menu components in a real engine and checks what they leave behind: an object's
 * visibility, stored star totals, the live audio instance and the links that were logged. The
 * fixture extends GameFlowTest with a listener that keeps ordinary lines beside the errors, and
 * loads an empty scene to hold the objects a test makes. Each test adds components, runs a frame
 * of 0.02 s so that starts and pending removals take effect, then looks at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/ui/button.h"
#include "menus/audio_instance.h"
#include "menus/button_hyperlink.h"
#include "menus/disable_in_classroom_mode.h"
#include "menus/star_unlocker.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class MenuComponentsTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine::Application::SetHeadless(true);  // links are logged, not opened
    // Every line, so the opened links show.
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      (level == engine::Log::Level::ERROR ? errors_ : lines_).push_back(line);
    });
    engine_.RegisterScene("First", [](engine::Scene&) {});
    engine_.RegisterScene("Second", [](engine::Scene&) {});
    // Object() creates in the active scene, so one has to be loaded before a test body runs.
    engine_.LoadSceneNow("First");
  }
  void TearDown() override {
    // Headless mode is set on the application rather than on this fixture, so it would last into
    // later tests.
    engine::Application::SetHeadless(false);
    GameFlowTest::TearDown();
  }

  static engine::GameObject* Object(const std::string& name) {
    return engine::SceneManager::GetActiveScene().CreateGameObject(name);
  }
  // Compares whole lines, so a longer address that merely starts with `url` is not counted.
  int Opened(const std::string& url) const {
    return int(std::count(lines_.begin(), lines_.end(), "Open URL: " + url));
  }

  std::vector<std::string> lines_;
};

TEST_F(MenuComponentsTest, ClassroomLevelsHideTheObjectOnceWhenItStarts) {
  struct Case {
    const char* name;
    bool hasManager, classroom;
    bool shown;
  };
  // The game manager outlives scene loads, so the case without one comes first.
  for (const Case& c :
       {Case{"no game manager", false, false, true}, Case{"ordinary level", true, false, true},
        Case{"classroom level", true, true, false}}) {
    SCOPED_TRACE(c.name);
    engine_.LoadSceneNow("First");
    GameManager* manager = nullptr;
    // The manager made for the second case is still live in the third and is used again; a new one
    // is made only when there is none.
    if (c.hasManager) manager = GameManager::Instance() ? GameManager::Instance() : MakeManager();
    if (manager) manager->isClassroomMode = c.classroom;
    engine::GameObject* timer = Object("Timer Panel");
    timer->AddComponent<DisableInClassroomMode>();
    engine_.RunFrame(0.02);
    EXPECT_EQ(timer->activeSelf(), c.shown);
    // Judged once: a later change of mode is not followed.
    if (manager) manager->isClassroomMode = !c.classroom;
    engine_.RunFrame(0.02);
    EXPECT_EQ(timer->activeSelf(), c.shown);
  }
}

TEST_F(MenuComponentsTest, AStarUnlockerOverwritesTheStoredTotalAndSavesItAtOnce) {
  // A level's own stars are stored first to show at the end that replacing the total leaves them
  // alone.
  PrefsManager::SetStarsForLevel(4, 2);
  Object("Unlocker")->AddComponent<StarUnlocker>();
  engine::GameObject* fewer = Object("Fewer");
  engine_.RunFrame(0.02);
  EXPECT_EQ(PrefsManager::Stars(), 1000);
  // The number is set after the component is added and still counts, because it is read when the
  // frame runs.
  fewer->AddComponent<StarUnlocker>()->noOfStars = 7;  // lower than before: still overwritten
  engine_.RunFrame(0.02);
  EXPECT_EQ(PrefsManager::Stars(), 7);
  PrefsManager::Open(folder_ / "settings.json");  // what is on disk
  EXPECT_EQ(PrefsManager::Stars(), 7);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(4), 2);
}

TEST_F(MenuComponentsTest, TheFirstAudioInstanceOutlivesSceneLoadsAndLaterOnesRemoveThemselves) {
  engine::Ref<engine::GameObject> first = Object("Sound");
  AudioInstance* kept = first->AddComponent<AudioInstance>();
  // No frame has run yet: the instance is already in place when AddComponent returns.
  EXPECT_EQ(AudioInstance::Instance(), kept);
  engine_.LoadSceneNow("Second");
  engine_.RunFrame(0.02);
  ASSERT_TRUE(first) << "kept across the load";
  engine::Ref<engine::GameObject> second = Object("Sound");
  second->AddComponent<AudioInstance>();
  engine_.RunFrame(0.02);
  EXPECT_FALSE(second);
  EXPECT_EQ(AudioInstance::Instance(), kept);

  // Once the instance is gone, the next one takes its place.
  engine::Destroy(first.Get());
  engine_.RunFrame(0.02);
  EXPECT_EQ(AudioInstance::Instance(), nullptr);
  engine::Ref<engine::GameObject> third = Object("Sound");
  AudioInstance* next = third->AddComponent<AudioInstance>();
  engine_.RunFrame(0.02);
  EXPECT_EQ(AudioInstance::Instance(), next);
  // The instance is reached through a static call, so the last one is removed rather than left for
  // the next test.
  engine::Destroy(third.Get());
  engine_.RunFrame(0.02);
}

TEST_F(MenuComponentsTest, AHyperlinkButtonOpensItsLinkOnlyWhileTheLinkLives) {
  engine::GameObject* object = Object("Teachers");
  auto* button = object->AddComponent<engine::Button>();
  auto* link = object->AddComponent<ButtonHyperlink>();
  link->url = "https://example.org/teachers";
  engine_.RunFrame(0.02);
  button->Click();
  EXPECT_EQ(Opened("https://example.org/teachers"), 1);

  // The button may outlive the link it was given.
  engine::Destroy(link);
  engine_.RunFrame(0.02);
  button->Click();
  EXPECT_EQ(Opened("https://example.org/teachers"), 1);

  // With no button to attach to, the component reports an error that names its object; Logged()
  // searches the error lines only.
  Object("No Button")->AddComponent<ButtonHyperlink>()->url = "https://example.org";
  engine_.RunFrame(0.02);
  EXPECT_TRUE(Logged("\"No Button\" has no button"));
}

}  // namespace
}  // namespace glacium
