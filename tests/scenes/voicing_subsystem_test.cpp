// The game's voice on the level screen: what reaches a real speech daemon of the test's own
// while level 1 plays, and the one line a player sees when there is no daemon.
#include "scenes/voicing_subsystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviours/state_behaviours.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "play/level_file.h"
#include "scenes/scene_content.h"
#include "scenes/scene_narrator.h"
#include "scenes/shop_managers.h"
#include "scenes/test_scene.h"
#include "tests/engine/speech_daemon.h"
#include "tests/own_temp_path.h"
#include "tests/play/game_flow_fixture.h"
#include "tutorial/tutorial.h"

namespace glacium {
namespace {

using engine::testing_support::ScopedEnvironment;
using engine::testing_support::SpeechDaemon;

constexpr double FRAME = 1.0 / 60.0;

// The final full stop must not count as a sentence break, so the search for ". " starts at the
// last character that is neither a dot nor a space. For "A. B." that is index 3, the break is
// found at index 1 and "B." comes back with its stop. A text of one sentence is returned whole.
std::string LastSentence(const std::string& text) {
  const std::size_t end = text.find_last_not_of(". ");
  const std::size_t start = text.rfind(". ", end);
  return start == std::string::npos ? text : text.substr(start + 2);
}

class VoicingSubsystemTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.AddSubsystem(std::make_unique<engine::PhysicsSubsystem>());
    engine_.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
    auto voicing = std::make_unique<VoicingSubsystem>();
    // The plain pointer is taken before the move, which leaves the unique_ptr empty. From then on
    // the engine owns the subsystem.
    voicing_ = voicing.get();
    engine_.AddSubsystem(std::move(voicing));
    StateBehaviours::Register();
    engine_.RegisterScene(TestScene::NAME, TestScene::Build);
    // A bare "Map" with just the managers is enough to start a level through the game manager,
    // without building the real map's menus.
    engine_.RegisterScene("Map", [](engine::Scene& scene) {
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
      ShopManagers::EnsureCreated(scene);
    });
    // The listener keeps the summaries for the tests to compare and hands every narrated text, of
    // whatever kind, on to the voice. Without the forwarding call the subsystem would get nothing
    // from this listener.
    SceneNarrator::SetListener([this](float, std::string_view kind, const std::string& text) {
      if (kind == SceneNarrator::SUMMARY) summaries_.push_back(text);
      voicing_->Narrated(kind, text);
    });
    PrefsManager::SetVoicing(true);
  }
  void TearDown() override {
    // The listener holds `this`, so it has to go before the fixture does. Input is static as well,
    // and a key left down would reach the next test.
    SceneNarrator::SetListener({});
    engine::Input::Reset();
    GameFlowTest::TearDown();
  }

  // Set SPEECHD_ADDRESS before calling this, as both level tests do. A failed ASSERT here leaves
  // only this helper, not the test that called it.
  void StartLevelOne() {
    LevelFile::Result level = LevelFile::Read(SceneContent::Path("levels/1-first-shelf.json"));
    ASSERT_TRUE(level.level) << level.error;
    ASSERT_TRUE(engine_.LoadSceneNow("Map"));
    GameManager::Instance()->LoadScene(*level.level);
    engine_.RunFrame(FRAME);
  }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame: 1.0 s gives int(60.5) = 60, where a quotient just
    // under 60 would otherwise be cut to 59.
    for (int i = 0; i < int(seconds / FRAME + 0.5); ++i) engine_.RunFrame(FRAME);
  }
  // Press and release each get an input frame of their own, so a call also moves the game on by
  // two frames.
  void PressKey(const std::string& key) {
    engine::Input::BeginFrame();
    engine::Input::KeyDown(key);
    engine_.RunFrame(FRAME);
    engine::Input::BeginFrame();
    engine::Input::KeyUp(key);
    engine_.RunFrame(FRAME);
  }
  /// The texts of the objects of the active scene named `name`.
  std::vector<std::string> TextsOf(const std::string& name) {
    std::vector<std::string> texts;
    // Hidden objects and those already asked to be destroyed are passed over, so a notice on its
    // way out counts as gone. A matching object must carry a Text, as the pointer is used
    // unchecked.
    for (const auto& object : engine_.activeScene().objects())
      if (object->name() == name && object->activeInHierarchy() && !object->destroyRequested())
        texts.push_back(object->GetComponent<engine::Text>()->text());
    return texts;
  }

  /// The error lines of the voice (the level's own, such as a sound without a device, left out).
  std::vector<std::string> VoicingErrors() const {
    std::vector<std::string> lines;
    for (const std::string& line : errors_)
      if (line.find("VOICING") != std::string::npos) lines.push_back(line);
    return lines;
  }

  VoicingSubsystem* voicing_ = nullptr;
  std::vector<std::string> summaries_;
};

TEST_F(VoicingSubsystemTest,
       TheDaemonHearsTheFirstSummaryTheTipsAndTheSummaryKeyButNotEverySummary) {
  SpeechDaemon daemon(testing_support::OwnTempPath("voicing-level-daemon"));
  if (!daemon.Started()) GTEST_SKIP() << "speech-dispatcher is not installed or did not start";
  ScopedEnvironment address("SPEECHD_ADDRESS", daemon.Address());
  StartLevelOne();
  Run(1.0);
  // Exactly one summary is expected this early. ASSERT stops the test here because summaries_[0]
  // is read below.
  ASSERT_EQ(summaries_.size(), 1u);
  const std::string hint = Tutorial::Instance()->currentMessage->text->text();
  ASSERT_FALSE(hint.empty());
  // The module speaks sentence by sentence: the first of each text is enough to know it came.
  const auto firstSentence = [](const std::string& text) {
    return text.substr(0, text.find('.') + 1);
  };
  // One transcript serves both checks: by the time the hint has been heard, the first summary must
  // be in it too.
  const std::string start = daemon.HeardOnceSaid(firstSentence(hint));
  EXPECT_NE(start.find(firstSentence(hint)), std::string::npos) << start;
  EXPECT_NE(start.find(firstSentence(summaries_[0])), std::string::npos) << start;

  // Half a second past the interval brings the second summary but stays well short of a third.
  Run(SceneNarrator::SUMMARY_EVERY + 0.5);
  ASSERT_EQ(summaries_.size(), 2u);
  PressKey(VoicingSubsystem::SUMMARY_KEY);
  const std::string onDemand =
      engine_.activeScene().Find("Scene Narrator")->GetComponent<SceneNarrator>()->Summary();
  // The last sentence tells the time left, which tells the summaries apart.
  const std::string periodicEnd = LastSentence(summaries_[1]);
  const std::string onDemandEnd = LastSentence(onDemand);
  // If both endings were equal, the two checks on `heard` below would contradict each other.
  ASSERT_NE(periodicEnd, onDemandEnd);
  const std::string heard = daemon.HeardOnceSaid(onDemandEnd);
  EXPECT_NE(heard.find(onDemandEnd), std::string::npos) << heard;
  // The periodic summary came before the key press, so had it been spoken it would already stand
  // in this transcript.
  EXPECT_EQ(heard.find(periodicEnd), std::string::npos) << "a periodic summary was spoken";
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(VoicingErrors().empty()) << VoicingErrors().front();
}

TEST_F(VoicingSubsystemTest, WithoutADaemonTheScreenSaysOnceThatVoicingIsNotAvailable) {
  // No daemon is started for this socket path, so the voice has nothing to connect to.
  ScopedEnvironment address(
      "SPEECHD_ADDRESS",
      "unix_socket:" + testing_support::OwnTempPath("voicing-level-no-daemon.sock").string());
  StartLevelOne();
  Run(1.0);
  // Comparing whole lists also proves that there is just one notice, not several with the same
  // text.
  EXPECT_EQ(TextsOf("Voicing Notice Text"),
            std::vector<std::string>{Locale::Text("voicing.unavailable")});
  PressKey(VoicingSubsystem::SUMMARY_KEY);
  Run(VoicingSubsystem::NOTICE_SECONDS);
  EXPECT_TRUE(TextsOf("Voicing Notice Text").empty());
  // The first notice has gone by now, so a second one would show up here if the voice did not
  // remember having said it.
  PressKey(VoicingSubsystem::SUMMARY_KEY);
  Run(1.0);
  EXPECT_TRUE(TextsOf("Voicing Notice Text").empty()) << "said once only";
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::GameState::INGAME);
  // Two key presses and a level start without a daemon still leave a single error line.
  EXPECT_EQ(VoicingErrors().size(), 1u);
}

TEST_F(VoicingSubsystemTest, AWidgetIsDescribedByItsNameAndHelpOrElseByItsCaption) {
  ASSERT_TRUE(engine_.LoadSceneNow("Map"));
  engine::Scene& scene = engine_.activeScene();
  engine::GameObject* pause = scene.CreateGameObject("Pause Button");
  EXPECT_EQ(VoicingSubsystem::Describe(*pause), Locale::Text("describe.control.pause.name") + ". " +
                                                    Locale::Text("describe.control.pause.help"));
  engine::GameObject* play = scene.CreateGameObject("Play Button");
  // With neither a description of its own nor a caption yet, the button gives an empty text. The
  // same button is asked again once it has a label.
  EXPECT_EQ(VoicingSubsystem::Describe(*play), "");
  engine::GameObject* caption = scene.CreateGameObject("Play Label");
  // The caption is a child object's Text, not a component of the button, so Describe has to look
  // below the widget to find "Play".
  caption->transform().SetParent(&play->transform());
  caption->AddComponent<engine::Text>()->SetText("Play");
  EXPECT_EQ(VoicingSubsystem::Describe(*play), "Play");
}

}  // namespace
}  // namespace glacium
