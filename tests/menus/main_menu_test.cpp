/*
 * Runs the main menu in a small scene and checks what its buttons and music toggle do to the
 * stored settings, the sound and the active scene. The fixture registers the scenes; each test
 * loads the menu, calls the menu's methods directly and runs a frame where a requested scene
 * change or removal must take effect. The music object outlives a scene load and the pause flag is
 * global, so the tests follow both across reloads.
 */
#include "menus/main_menu.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "menus/main_menu_audio.h"
#include "play/load_level_script.h"
#include "progress/prefs_manager.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class MainMenuTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // The pause flag is static, so it is cleared here and again in TearDown: a test that ends
    // paused must not pass that on to the next.
    engine::AudioListener::SetPause(false);
    // The builder runs at every load of this scene, so menu_ points into the latest one; a pointer
    // kept from before a reload must not be used.
    engine_.RegisterScene("MainMenu", [this](engine::Scene& scene) {
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
      engine::GameObject* music = scene.CreateGameObject("Menu Music");
      auto* audio = music->AddComponent<MainMenuAudio>();
      audio->audioSource = music->AddComponent<engine::AudioSource>();
      menu_ = scene.CreateGameObject("Menu")->AddComponent<MainMenu>();
      menu_->quitButton = scene.CreateGameObject("Quit");
      menu_->playMusicToggle = scene.CreateGameObject("Music")->AddComponent<engine::Toggle>();
      Level tutorial = IceLevel(1);
      tutorial.starsRequired = 99;
      menu_->antarcticaTutorialDetails = tutorial;
    });
    engine_.RegisterScene("Map", [](engine::Scene&) {});
    engine_.RegisterScene("TestScene", [](engine::Scene&) {});
  }
  void TearDown() override {
    engine::AudioListener::SetPause(false);
    GameFlowTest::TearDown();
  }

  void LoadMenu() {
    engine_.LoadSceneNow("MainMenu");
    engine_.RunFrame(0.02);
  }

  MainMenu* menu_ = nullptr;
};

TEST_F(MainMenuTest, TheMenuMusicLivesOnAcrossAReloadAndStartsAgainOnceEnded) {
  LoadMenu();
  MainMenuAudio* first = MainMenuAudio::Instance();
  ASSERT_NE(first, nullptr);
  LoadMenu();
  EXPECT_EQ(MainMenuAudio::Instance(), first);
  int musicObjects = 0;
  // The survivor sits in the persistent scene and a duplicate would sit in the active one, so both
  // are counted: the reload built a second music object, yet the sum must be 1.
  for (const auto& object : engine_.persistentScene().objects())
    musicObjects += object->GetComponent<MainMenuAudio>() != nullptr;
  for (const auto& object : engine_.activeScene().objects())
    musicObjects += object->GetComponent<MainMenuAudio>() != nullptr;
  EXPECT_EQ(musicObjects, 1);

  menu_->OnPressPlay();
  EXPECT_EQ(MainMenuAudio::Instance(), nullptr);  // ended at once, gone at the end of the frame
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine_.activeScene().name(), "Map");
  LoadMenu();
  EXPECT_NE(MainMenuAudio::Instance(), nullptr);
}

TEST_F(MainMenuTest, MusicStoredOffPausesAllSoundUntilAFreshMenuMusicStartsWithMusicOn) {
  PrefsManager::SetPlayMusic(false);
  LoadMenu();
  EXPECT_TRUE(engine::AudioListener::pause());
  EXPECT_FALSE(menu_->playMusicToggle->isOn());

  // The toggle only sets the music level; the live music object keeps everything paused.
  menu_->playMusicToggle->SetIsOn(true);
  menu_->OnSetPlayMusic(*menu_->playMusicToggle);
  EXPECT_TRUE(PrefsManager::PlayMusic());
  float decibels = 0.0f;
  ASSERT_TRUE(engine::AudioMixer::GetFloat(GameManager::MusicVolumeParameter(), &decibels));
  EXPECT_FLOAT_EQ(decibels, -10.0f);
  LoadMenu();
  EXPECT_TRUE(engine::AudioListener::pause());

  // Ending the live music object is what breaks the pause: the frame lets it go, and the next
  // load's music object starts with music stored as on.
  MainMenu::EndMenuMusic();
  engine_.RunFrame(0.02);
  LoadMenu();
  EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(MainMenuTest, StartHidesTheQuitButtonAndLoadsTheStoredSettings) {
  PrefsManager::SetPlayMusic(true);
  LoadMenu();
  EXPECT_FALSE(menu_->quitButton->activeSelf());
  EXPECT_TRUE(menu_->playMusicToggle->isOn());
}

TEST_F(MainMenuTest, ATutorialStartsPastTheMapAndItsStarRequirement) {
  LoadMenu();
  menu_->OnPressAntarcticaTutorial();
  EXPECT_EQ(MainMenuAudio::Instance(), nullptr);
  auto* carrier = engine::GameObject::Find(LoadLevelScript::CARRIER_NAME);
  // The carrier exists as soon as the press returns, before the frame that switches to the level's
  // scene.
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->GetComponent<LoadLevelScript>()->levelDetails.id, 1);
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine_.activeScene().name(), "TestScene");
}

TEST_F(MainMenuTest, AWayToAMissingSceneKeepsTheMusicAndTheMenu) {
  LoadMenu();
  menu_->OnPressShop();  // no shop scene in this build order
  EXPECT_NE(MainMenuAudio::Instance(), nullptr);
  EXPECT_TRUE(Logged("PenguinShop"));
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine_.activeScene().name(), "MainMenu");
}

}  // namespace
}  // namespace glacium
