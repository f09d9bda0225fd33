/*
 * Runs the play interface against a real manager and engine, frame by frame, and reads the results
 * back from labels, icons, stored settings and the time scale. The fixture builds the manager
 * first, then the simulation driver, the GameUI and the feedback panel, and each test adds the
 * other widgets it checks. A label follows its source only when a frame runs, so tests of the
 * countdown and the score run frames before they read it. Pausing, quitting and filling the result
 * card act at once and are checked without a frame.
 */
#include "play/game_ui.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "play/game_feedback_ui.h"
#include "play/load_level_script.h"
#include "simulation/glacium_system.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

using State = GameManager::GameState;

// Puts the component on a new object of its own in the scene that is active at the call. The tests
// hold the result as a plain pointer and do not delete it.
template <typename T>
T* Widget(const std::string& name) {
  return engine::SceneManager::GetActiveScene().CreateGameObject(name)->AddComponent<T>();
}

// Holds the four objects the tests share. Only the timer and score labels are wired here; the
// other widgets stay unset until a test assigns them.
class GameUITest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    manager_ = MakeManager();
    driver_ = Widget<GlaciumSystem>("GlaciumSystem");
    // The manager gets this driver before a level starts, so the pause test can watch
    // runSimulation follow the state.
    manager_->glaciumSystem = driver_;
    ui_ = Widget<GameUI>("GameUI");
    ui_->timer = Widget<engine::Text>("Timer");
    feedback_ = Widget<GameFeedbackUI>("GameFeedbackUI");
    feedback_->ScoreLabel = Widget<engine::Text>("Score");
  }

  // The manager lives among the objects kept across loads, which update after the scene's own,
  // so a label shows the time as it was when its frame began; a frame of no time shows the rest.
  void Advance(double seconds) {
    // A long wait is split into frames of at most one second: 56.6 becomes 56 full frames and one
    // of about 0.6. Exactly 1.0 skips the loop and runs as the single frame below it.
    for (; seconds > 1.0; seconds -= 1.0) engine_.RunFrame(1.0);
    engine_.RunFrame(seconds);
    engine_.RunFrame(0.0);
  }

  GameManager* manager_ = nullptr;
  GlaciumSystem* driver_ = nullptr;
  GameUI* ui_ = nullptr;
  GameFeedbackUI* feedback_ = nullptr;
};

TEST_F(GameUITest, TheCountdownShowsWholeSecondsWithAtLeastTwoDigits) {
  engine_.RunFrame(0.01);
  EXPECT_EQ(ui_->timer->text(), "") << "no timer before the first level";
  manager_->SetLevelDetails(IceLevel(1));
  // The advances add up, as the level is not started again between cases: 62 - 0.4 = 61.6 shows as
  // 62, and the later cases go on from there.
  struct Case {
    double advance;
    const char* shown;
  } cases[] = {{0.4, "62"}, {56.6, "05"}, {4.6, "00"}};  // 61.6, 5.0, then 0.4 rounds down
  for (const Case& c : cases) {
    Advance(c.advance);
    EXPECT_EQ(ui_->timer->text(), c.shown) << c.advance;
  }
  // About 0.4 seconds are left, so one more second passes the end. The label must stay at 00 and
  // not go below zero.
  Advance(1.0);
  EXPECT_EQ(manager_->CurrentState(), State::GAMEOVER);
  EXPECT_EQ(ui_->timer->text(), "00");
}

TEST_F(GameUITest, TheScoreLabelShowsAtLeastTwoDigits) {
  struct Case {
    int score;
    const char* shown;
  } cases[] = {{0, "Score: 00"}, {7, "Score: 07"}, {123, "Score: 123"}};
  // The score is written straight into the score system, and one frame carries it to the label.
  // Two digits are a minimum, so 123 is not cut.
  for (const Case& c : cases) {
    manager_->ScoreSystem().SetCurrentScore(c.score);
    engine_.RunFrame(0.01);
    EXPECT_EQ(feedback_->ScoreLabel->text(), c.shown);
  }
}

TEST_F(GameUITest, TheResultCardShowsStarsOutOfThreePointsByKindTheTotalAndTheBest) {
  feedback_->gameOverTextPoints = Widget<engine::Text>("Points");
  feedback_->gameOverTextTotalPoints = Widget<engine::Text>("Total");
  feedback_->gameOverTextRewards = Widget<engine::Text>("Rewards");
  feedback_->gameOverTextBest = Widget<engine::Text>("Best");
  // The stars start hidden, so one that is active at the end was switched on by the panel.
  for (auto& star : feedback_->earnedStars) {
    star = &Widget<engine::Text>("Star")->gameObject();
    star->SetActive(false);
  }
  auto* group = Widget<engine::CanvasGroup>("Panel");
  // Alpha and both flags start as the opposite of what is expected below, so the checks fail if
  // the panel leaves them untouched.
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  feedback_->gameOverGroup = group;
  // 3 coins and 1 fish make 11 points: one star against 10, 20 and 30.
  feedback_->ShowBest(17);
  // The arguments are the stars, the total, the coin points and the fish points, in that order; 6
  // + 5 make the 11.
  feedback_->SetGameOver(1, 11, 6, 5);
  EXPECT_EQ(feedback_->gameOverTextPoints->text(), "Coins: 6 points\nFish: 5 points");
  EXPECT_EQ(feedback_->gameOverTextTotalPoints->text(), "Total: 11 points");
  EXPECT_EQ(feedback_->gameOverTextRewards->text(), "1 of 3 stars");
  EXPECT_EQ(feedback_->gameOverTextBest->text(), "Best on this level: 17");
  std::vector<bool> shown;
  // Stars light up from the front of the array, so one earned star gives true, false, false.
  for (const auto& star : feedback_->earnedStars) shown.push_back(star->activeSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false}));
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->interactable());
  EXPECT_TRUE(group->blocksRaycasts());
}

TEST_F(GameUITest, GameOverFillsTheCardWithTheLevelsResultAndItsRegionsCoin) {
  feedback_->gameOverTextRewards = Widget<engine::Text>("Rewards");
  feedback_->gameOverTextBest = Widget<engine::Text>("Best");
  feedback_->antarcticCoinIcon = &Widget<engine::Text>("Antarctic Coin")->gameObject();
  feedback_->greenlandCoinIcon = &Widget<engine::Text>("Greenland Coin")->gameObject();
  // The order matters: the first round stores 11 as the best of level 3, and the second, on the
  // same level number, scores 9 and must still show 11.
  for (bool greenland : {false, true}) {
    Level level = IceLevel(3);
    level.greenlandMode = greenland;
    manager_->SetLevelDetails(level);
    manager_->ScoreSystem().SetCurrentScore(greenland ? 9 : 11);
    // The state is set directly instead of letting the countdown run out. No frame follows, so the
    // card must be filled within this call.
    manager_->SetCurrentState(State::GAMEOVER);
    EXPECT_EQ(feedback_->gameOverTextRewards->text(), greenland ? "0 of 3 stars" : "1 of 3 stars");
    EXPECT_EQ(feedback_->gameOverTextBest->text(), "Best on this level: 11")
        << "a lower score keeps the best";
    EXPECT_EQ(feedback_->greenlandCoinIcon->activeSelf(), greenland);
    EXPECT_EQ(feedback_->antarcticCoinIcon->activeSelf(), !greenland);
  }
}

TEST_F(GameUITest, PausingStopsGameTimeAndLeavingThePausedLevelStartsItAgain) {
  manager_->SetLevelDetails(IceLevel(1));
  ui_->OnToggleMenu(true);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  ui_->OnToggleMenu(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  ui_->OnToggleMenu(true);
  // The level is left while still paused, without closing the menu first, so quitting itself has
  // to bring the scale back to 1.
  ui_->OnQuitToMap();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the map would stand still";
}

TEST_F(GameUITest, OpeningTheMenuPausesTheLevelAndClosingItResumesWithTheTimeLeft) {
  manager_->SetLevelDetails(IceLevel(1));
  Advance(10.0);
  ui_->OnToggleMenu(true);
  EXPECT_EQ(manager_->CurrentState(), State::PAUSED);
  EXPECT_FALSE(driver_->runSimulation);
  // Five seconds go by while paused. The label must stay at 62 - 10 = 52, and the second after
  // resuming takes it to 51.
  Advance(5.0);
  EXPECT_EQ(ui_->timer->text(), "52");
  ui_->OnToggleMenu(false);
  EXPECT_EQ(manager_->CurrentState(), State::INGAME);
  EXPECT_TRUE(driver_->runSimulation);
  Advance(1.0);
  EXPECT_EQ(ui_->timer->text(), "51");
}

TEST_F(GameUITest, TheZazaViraInterfaceLeavesTheTimerAndTheMenuToggleAlone) {
  // With this flag set, the opened menu does not reach the manager, which stays INGAME, and the
  // label keeps the text it was given.
  ui_->isDuckDrop = true;
  ui_->timer->SetText("as authored");
  manager_->SetLevelDetails(IceLevel(1));
  ui_->OnToggleMenu(true);
  Advance(1.0);
  EXPECT_EQ(manager_->CurrentState(), State::INGAME);
  EXPECT_EQ(ui_->timer->text(), "as authored");
}

TEST_F(GameUITest, StartAppliesTheStoredSettings) {
  // The settings are stored before the first frame of the GameUI, since that is when it reads them
  // and passes them on to the widgets and the audio.
  PrefsManager::SetVolume(0.4f);
  PrefsManager::SetPlayMusic(false);
  // Full volume beforehand means that the 0.4 found later must come from the stored setting.
  engine::AudioListener::SetVolume(1.0f);
  ui_->volumeSlider = Widget<engine::Slider>("Volume");
  ui_->playMusicToggle = Widget<engine::Toggle>("Music");
  engine_.RunFrame(0.01);
  EXPECT_FLOAT_EQ(ui_->volumeSlider->value(), 0.4f);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4f);
  EXPECT_FALSE(ui_->playMusicToggle->isOn());
  float decibels = 0.0f;
  ASSERT_TRUE(engine::AudioMixer::GetFloat("MusicVolume", &decibels));
  // Music that is switched off shows up as -80 decibels on the mixer, which is as good as silent.
  EXPECT_FLOAT_EQ(decibels, -80.0f);
  ui_->OnToggleTeacherMode(true);
  EXPECT_TRUE(PrefsManager::TeacherMode());
  // The listener volume is static and outlives the test, so it goes back to full for the tests
  // that run after this one.
  engine::AudioListener::SetVolume(1.0f);
}

TEST_F(GameUITest, TheGreenlandCoinIconFollowsTheCarriedLevel) {
  // The last case has no carrier: the icon is then shown and levelDetails stays empty.
  struct Case {
    bool carrier;
    bool greenland;
    bool shown;
  } cases[] = {{true, true, true}, {true, false, false}, {false, false, true}};
  for (const Case& c : cases) {
    if (c.carrier) {
      Level level = IceLevel(1);
      level.greenlandMode = c.greenland;
      engine::SceneManager::GetActiveScene()
          .CreateGameObject(LoadLevelScript::CARRIER_NAME)
          ->AddComponent<LoadLevelScript>()
          ->levelDetails = level;
    }
    // Each round needs a GameUI of its own, whose first frame meets the carrier of that round or
    // finds none.
    auto* ui = Widget<GameUI>("Another");
    auto* icon = engine::SceneManager::GetActiveScene().CreateGameObject("Icon");
    ui->greenlandCollectableImage = icon;
    engine_.RunFrame(0.01);
    EXPECT_EQ(icon->activeSelf(), c.shown) << c.carrier << c.greenland;
    EXPECT_EQ(ui->levelDetails.has_value(), c.carrier);
    // A carrier that is still there has to go before the next round, or the last case would find a
    // level.
    if (LoadLevelScript* left = LoadLevelScript::Find()) engine::Destroy(&left->gameObject());
    engine_.RunFrame(0.01);
  }
}

TEST_F(GameUITest, QuittingLeavesPlayWithoutStoringAnything) {
  // Quitting loads the map by name, so a scene of that name has to be registered, even an empty
  // one.
  engine_.RegisterScene("Map", [](engine::Scene&) {});
  manager_->SetLevelDetails(IceLevel(2));
  // A score above zero makes the zero points and zero stars below mean something.
  manager_->ScoreSystem().SetCurrentScore(40);
  ui_->OnQuitToMap();
  EXPECT_EQ(manager_->CurrentState(), State::MENU);
  // The state changes at once, but the new scene is looked for only after a frame.
  engine_.RunFrame(0.01);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Map");
  EXPECT_EQ(GameManager::Instance(), manager_) << "the manager survives into the map";
  EXPECT_EQ(PrefsManager::Points(), 0);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(2), 0);
}

TEST_F(GameUITest, ASecondFeedbackPanelRemovesItself) {
  // The Ref turns false once its component is destroyed, which a plain pointer could not tell.
  engine::Ref<GameFeedbackUI> second = Widget<GameFeedbackUI>("Second");
  engine_.RunFrame(0.01);
  EXPECT_FALSE(second);
  EXPECT_EQ(GameFeedbackUI::Instance(), feedback_);
}

}  // namespace
}  // namespace glacium
