/*
 * Runs the tutorial sequencer frame by frame in a small scene and checks which message, hand and
 * skip control are showing. Tests queue steps with `Init`, act as the player would by clicking or
 * by moving a rate or the score, and then run a frame, because the sequencer notices such changes
 * only in its `Update`. The fixture wires the scene, so a test starts with no step queued. Plain
 * messages such as "one" are no locale keys, and the checks count on the lookup giving them back
 * unchanged.
 */
#include "tutorial/tutorial.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "play/game_manager.h"
#include "tests/locale/scratch_locale.h"

namespace glacium {
namespace {

using D = TutorialDismiss;

// The driver and the sequencer share one object because the sequencer looks its driver up there
// with `GetComponent`. The fixture keeps its own pointers to the controls, so a test can still
// look at them after clearing the sequencer's.
class TutorialTest : public ::testing::Test {
 protected:
  // The sequencer's fields are filled before `EndBuild`: its `Awake` hides the skip control
  // through `skipButton`, so it has to find that field set.
  TutorialTest() {
    engine::Scene& scene = engine.activeScene();
    scene.BeginBuild();
    manager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    engine::GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* messages = scene.CreateGameObject("Messages");
    messages->transform().SetParent(&canvas->transform());
    skip = Child(canvas, "Skip")->AddComponent<engine::Button>();
    // The reference wrappers let one loop fill the three member pointers; a list of plain pointers
    // would fill copies and leave the members null.
    for (engine::GameObject*& hand :
         {std::ref(iceHand), std::ref(meltHand), std::ref(surfaceHand)}) {
      hand = Child(canvas, "Hand");
      hand->SetActive(false);
    }
    engine::GameObject* sheet = scene.CreateGameObject("Glacium System");
    driver = sheet->AddComponent<GlaciumSystem>();
    tutorial = sheet->AddComponent<Tutorial>();
    // Reads through the manager on each call, so points a test adds are seen at the sequencer's
    // next check.
    tutorial->readScore = [this] { return manager->ScoreSystem().CurrentScore(); };
    tutorial->messageTemplate = engine::Template("Message", [](engine::GameObject& object) {
      object.AddComponent<engine::RectTransform>();
      auto* message = object.AddComponent<UITutorialMessage>();
      message->text = object.AddComponent<engine::Text>();
    });
    tutorial->messageParent = messages;
    tutorial->skipButton = skip;
    tutorial->iceChangeHand = iceHand;
    tutorial->meltRateHand = meltHand;
    tutorial->surfaceMeltRateHand = surfaceHand;
    scene.EndBuild();
    engine.RunFrame(0.02);
  }

  engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* object = engine.activeScene().CreateGameObject(name);
    object->transform().SetParent(&parent->transform());
    return object;
  }
  /// The text on screen, or "" when no message is shown.
  std::string Shown() const {
    return tutorial->currentMessage ? tutorial->currentMessage->text->text() : "";
  }
  // At 0.02 s a frame, fifty frames make one second on the clock of the click timeout.
  void Frame() { engine.RunFrame(0.02); }

  engine::Engine engine;
  GameManager* manager = nullptr;
  GlaciumSystem* driver = nullptr;
  Tutorial* tutorial = nullptr;
  engine::Button* skip = nullptr;
  engine::GameObject* iceHand = nullptr;
  engine::GameObject* meltHand = nullptr;
  engine::GameObject* surfaceHand = nullptr;
};

TEST_F(TutorialTest, CreationHidesTheSkipControlAndMakesTheLatestTheInstance) {
  EXPECT_EQ(Tutorial::Instance(), tutorial);
  EXPECT_FALSE(skip->gameObject().activeSelf());
  // With nothing given and nothing queued, `Init` returns before it shows a step or the skip
  // control.
  tutorial->Init({});
  EXPECT_FALSE(skip->gameObject().activeSelf());
  EXPECT_FALSE(tutorial->currentTutorialEvent);
}

TEST_F(TutorialTest, StepsShowInOrderAtTheirPlaceAndTheLastOneHidesTheControls) {
  tutorial->Init({{"one", {10, 20}, D::ON_CLICK}, {"two", {-5, 0}, D::ON_CLICK}});
  EXPECT_EQ(Shown(), "one");
  EXPECT_TRUE(skip->gameObject().activeSelf());
  engine::Transform& shown = tutorial->currentMessage->transform();
  // The step's location gives x and y; the depth of 15 is the message's own.
  EXPECT_EQ(shown.localPosition(), engine::Vector3(10, 20, 15));
  EXPECT_EQ(tutorial->currentMessage->GetComponent<engine::RectTransform>()->anchoredPosition(),
            engine::Vector2(10, 20));
  // A click only sets a flag; the step ends when the next frame's `Update` finds it.
  tutorial->OnClick();
  Frame();
  EXPECT_EQ(Shown(), "two");
  tutorial->OnClick();
  Frame();
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(skip->gameObject().activeSelf());
  // The last step stays recorded after the sequence ends, so an empty screen is not told by this
  // field but by `currentMessage`.
  ASSERT_TRUE(tutorial->currentTutorialEvent);
  EXPECT_EQ(tutorial->currentTutorialEvent->message, "two");
}

TEST_F(TutorialTest, InitAppendsToStepsStillQueued) {
  tutorial->Init({{"one", {}, D::ON_CLICK}, {"two", {}, D::ON_CLICK}});
  tutorial->Init({{"three", {}, D::ON_CLICK}});
  // The second call shows the next queued step and keeps the new one behind it.
  EXPECT_EQ(Shown(), "two");
  // The queue held "two" and "three" after the second call, which took "two" off to show it.
  ASSERT_EQ(tutorial->events.size(), 1u);
  EXPECT_EQ(tutorial->events.back().message, "three");
}

// The table has a row for each way a step can end. A step without a hand must leave all three
// hidden, and a kind outside the enum, here 9, behaves as a click step.
TEST_F(TutorialTest, EachStepWaitsForItsOwnConditionWithItsHand) {
  struct Case {
    const char* name;
    D dismiss;
    engine::GameObject* hand;
    std::function<void()> act;
  };
  // Rates are compared exactly with their baselines, so a nudge of 0.001 is enough.
  const Case cases[] = {
      {"click", D::ON_CLICK, nullptr, [&] { tutorial->OnClick(); }},
      {"snowfall", D::ON_ICE_CHANGE, iceHand, [&] { driver->currentInputVolumeRate += 0.001f; }},
      {"ocean", D::ON_TEMPERATURE_CHANGE, meltHand, [&] { driver->currentMeltRate += 0.5f; }},
      {"score", D::ON_POINT_CHANGE, nullptr, [&] { manager->ScoreSystem().AddToCurrentScore(2); }},
      {"surface", D::ON_SURFACE_TEMPERATURE_CHANGE, surfaceHand,
       [&] { driver->currentSurfaceMeltRate = 0.7f; }},
      {"unknown number", D(9), nullptr, [&] { tutorial->OnClick(); }},
  };
  for (const Case& c : cases) {
    // Each pass takes fresh baselines here, so what an earlier case did to a rate or the score
    // can't end this case's step.
    tutorial->Init({{c.name, {}, c.dismiss}, {"next", {}, D::ON_CLICK}});
    for (engine::GameObject* hand : {iceHand, meltHand, surfaceHand})
      EXPECT_EQ(hand->activeSelf(), hand == c.hand) << c.name;
    // Two idle frames show that the step waits: a stale baseline would end it on the first.
    Frame();
    Frame();
    EXPECT_EQ(Shown(), c.name) << "nothing happened yet";
    c.act();
    Frame();
    // The hand goes and the next message replaces this one in the same frame.
    EXPECT_EQ(Shown(), "next") << c.name;
    if (c.hand) {
      EXPECT_FALSE(c.hand->activeSelf()) << c.name;
    }
    // Skipping clears "next" away but leaves it in `currentTutorialEvent`, so the click and the
    // frame pass its check once more, against an empty queue, before the next case begins.
    tutorial->SkipTutorials();
    tutorial->OnClick();
    Frame();
  }
}

// Only the step on show checks its rate. The change to 5 made during "read" is therefore still
// unseen when "snow" comes up, and "snow" lasts a single frame, until its first check.
TEST_F(TutorialTest, RateChangedDuringAnEarlierStepEndsItsStepAtOnce) {
  tutorial->Init({{"read", {}, D::ON_CLICK}, {"snow", {}, D::ON_ICE_CHANGE}});
  driver->currentInputVolumeRate = 5.0f;
  Frame();
  tutorial->OnClick();
  Frame();
  EXPECT_EQ(Shown(), "snow");
  Frame();
  EXPECT_EQ(Shown(), "");
}

TEST_F(TutorialTest, InitTakesTheLevelsRatesAsTheBaselines) {
  // The level start copies its rates into the driver after the sequencer woke.
  driver->currentInputVolumeRate = 3.0f;
  driver->currentMeltRate = 0.05f;
  tutorial->Init({{"snow", {}, D::ON_ICE_CHANGE}});
  // If the baselines still dated from the first enabling, the first of these frames would take the
  // 3.0 for the player's doing and end the step.
  Frame();
  Frame();
  EXPECT_EQ(Shown(), "snow");
}

TEST_F(TutorialTest, ClickDuringAnotherStepDoesNotEndTheNextClickStep) {
  // "end" stands behind "read" so that a click carried over would show up as the wrong message.
  tutorial->Init(
      {{"snow", {}, D::ON_ICE_CHANGE}, {"read", {}, D::ON_CLICK}, {"end", {}, D::ON_CLICK}});
  tutorial->OnClick();
  Frame();
  EXPECT_EQ(Shown(), "snow");
  driver->currentInputVolumeRate = 4.0f;
  Frame();
  EXPECT_EQ(Shown(), "read");
  Frame();
  EXPECT_EQ(Shown(), "read") << "the click on the snow step carried over";
  tutorial->OnClick();
  Frame();
  EXPECT_EQ(Shown(), "end");
}

TEST_F(TutorialTest, TouchPlayShowsEachStepsTouchMessageWhereItHasOne) {
  const std::vector<TutorialDefinition> steps = {{"slide", {}, D::ON_CLICK, "hold"},
                                                 {"both", {}, D::ON_CLICK}};
  // The second pass reuses the sequencer after a finished sequence; `Init` starts it again without
  // any reset.
  for (bool touch : {false, true}) {
    tutorial->useTouchMessages = touch;
    tutorial->Init(steps);
    EXPECT_EQ(Shown(), touch ? "hold" : "slide");
    tutorial->OnClick();
    Frame();
    EXPECT_EQ(Shown(), "both");
    tutorial->OnClick();
    Frame();
  }
}

// Steps hold text keys; each shows in the language chosen when it comes up, and a step whose
// key the language lacks shows the English words.
TEST_F(TutorialTest, EachStepShowsItsKeysTextInTheLanguageOfTheMomentItComesUp) {
  // The German text lacks steps 1 and 3. Step 1 is shown while English is chosen, so step 3 is the
  // one that tests the fallback.
  ScratchLocale texts({{"en", R"({"level":{"1":{"tutorial":{"1":"Snow!","2":"Sea!","3":"Sun!"},
                                    "tutorialTouch":{"2":"Hold!"}}}})"},
                       {"de", R"({"level":{"1":{"tutorial":{"2":"Meer!"},
                                    "tutorialTouch":{"2":"Halten!"}}}})"}});
  struct Case {
    bool touch;
    const char* second;
  };
  for (const Case& c : {Case{false, "Meer!"}, Case{true, "Halten!"}}) {
    SCOPED_TRACE(c.touch);
    // The pass before ended in German, so the language has to be set back for "Snow!" to be
    // expected.
    ASSERT_TRUE(Locale::Use("en"));
    tutorial->useTouchMessages = c.touch;
    tutorial->Init({{"level.1.tutorial.1", {}, D::ON_CLICK},
                    {"level.1.tutorial.2", {}, D::ON_CLICK, "level.1.tutorialTouch.2"},
                    {"level.1.tutorial.3", {}, D::ON_CLICK}});
    EXPECT_EQ(Shown(), "Snow!");
    // Switched while step 1 is on screen and step 2 is already queued: the queue holds keys, so
    // step 2 still comes up in German.
    ASSERT_TRUE(Locale::Use("de"));
    tutorial->OnClick();
    Frame();
    EXPECT_EQ(Shown(), c.second);
    tutorial->OnClick();
    Frame();
    EXPECT_EQ(Shown(), "Sun!");
    tutorial->OnClick();
    Frame();
  }
}

TEST_F(TutorialTest, AnIgnoredClickStepGoesByItselfButARateStepWaits) {
  tutorial->clickStepTimeout = 1.0f;
  tutorial->Init({{"read", {}, D::ON_CLICK}, {"snow", {}, D::ON_ICE_CHANGE}});
  Frame();  // 0.02 s
  // With the frame above this makes 49 frames of 0.02 s, or 0.98 s.
  for (int i = 0; i < 48; ++i) Frame();
  EXPECT_EQ(Shown(), "read") << "0.98 s is not yet the timeout";
  // The fiftieth frame brings the sum to 1.00 s, which rounding may leave a hair short; the next
  // one settles it. Should "snow" come up a frame early, it stays, as its rate has not moved.
  Frame();
  Frame();
  EXPECT_EQ(Shown(), "snow");
  // 100 frames are 2 s, twice the timeout.
  for (int i = 0; i < 100; ++i) Frame();
  EXPECT_EQ(Shown(), "snow") << "a rate step keeps its hand up until the rate moves";
}

TEST_F(TutorialTest, TheArrowShowsOnlyOnStepsAClickEnds) {
  // The fixture's message has no arrow, so this test swaps in a template with one. That works
  // after the build because the template is copied only when a step is shown.
  tutorial->messageTemplate = engine::Template("Message", [](engine::GameObject& object) {
    object.AddComponent<engine::RectTransform>();
    auto* message = object.AddComponent<UITutorialMessage>();
    message->text = object.AddComponent<engine::Text>();
    engine::GameObject* next = object.scene().CreateGameObject("Next");
    next->transform().SetParent(&object.transform());
    message->nextControl = next;
  });
  tutorial->Init({{"snow", {}, D::ON_ICE_CHANGE}, {"read", {}, D::ON_CLICK}, {"odd", {}, D(9)}});
  EXPECT_FALSE(tutorial->currentMessage->nextControl->activeSelf());
  driver->currentInputVolumeRate = 4.0f;
  Frame();
  ASSERT_EQ(Shown(), "read");
  EXPECT_TRUE(tutorial->currentMessage->nextControl->activeSelf());
  tutorial->OnClick();
  Frame();
  ASSERT_EQ(Shown(), "odd");
  EXPECT_TRUE(tutorial->currentMessage->nextControl->activeSelf());
}

TEST_F(TutorialTest, SkipTakesTheMessageTheHandsAndTheSkipControlAway) {
  tutorial->Init({{"ocean", {}, D::ON_TEMPERATURE_CHANGE}, {"more", {}, D::ON_CLICK}});
  EXPECT_TRUE(meltHand->activeSelf());
  EXPECT_TRUE(skip->gameObject().activeSelf());
  tutorial->SkipTutorials();
  Frame();
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(tutorial->events.empty());
  EXPECT_FALSE(meltHand->activeSelf());
  EXPECT_FALSE(skip->gameObject().activeSelf());
  // The skipped step is still the current one, so this change passes its check; with the queue
  // empty, no message or control may come back.
  driver->currentMeltRate = 0.3f;
  Frame();
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(skip->gameObject().activeSelf());
}

TEST_F(TutorialTest, WithoutOptionalControlsStepsStillRun) {
  tutorial->skipButton = nullptr;
  tutorial->iceChangeHand = nullptr;
  tutorial->Init({{"snow", {}, D::ON_ICE_CHANGE}});
  driver->currentInputVolumeRate = 2.0f;
  Frame();
  EXPECT_EQ(Shown(), "");
  // The sequencer no longer knows this hand, so it stays hidden as the fixture left it.
  EXPECT_FALSE(iceHand->activeSelf());
}

}  // namespace
}  // namespace glacium
