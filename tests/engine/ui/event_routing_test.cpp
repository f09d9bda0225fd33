/*
 * Tests how pointer input reaches widgets and which listeners fire as a result. A test lays out
 * widgets in a UiScene, feeds mouse or touch input through the static Input state one frame at a
 * time, and lets the EventSystem process each frame. Listeners append names or values to vectors,
 * and the tests compare those with the exact sequence expected, so a missing, extra or misordered
 * notification fails. Widgets overlap on purpose in many tests, so that the recorded name shows
 * which one took the press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing_support::UiScene;

// Drives the event system through Input as the frame loop does: one frame per call.
class EventRoutingTest : public testing::Test {
 protected:
  // Input is static and outlives a test, so a button or touch left down by one test would
  // otherwise carry over into the next.
  void SetUp() override { Input::Reset(); }

  // The order matters: BeginFrame opens the new frame, the feed adds its input to it, and only
  // then does Process read it.
  template <typename Feed>
  void Frame(Feed feed) {
    Input::BeginFrame();
    feed();
    events.Process();
  }
  void MouseClick(Vector2 at) {
    Frame([&] {
      Input::MouseMove(at);
      Input::MouseDown(0);
    });
    // The release gets a frame of its own and no move, so it happens where the press did.
    Frame([&] { Input::MouseUp(0); });
  }
  Button* CountingButton(const std::string& name, Rect rect, GameObject* parent = nullptr) {
    Button* button = ui.Add<Button>(name, rect, parent);
    // The name is captured by value because the listener runs long after this call has returned.
    button->AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  UiScene ui;
  EventSystem events;
  std::vector<std::string> clicks;
};

TEST_F(EventRoutingTest, LaterSiblingIsOnTop) {
  CountingButton("Below", {100, 100, 400, 200});
  CountingButton("Above", {300, 100, 400, 200});
  // Below spans x 100 to 500 and Above 300 to 700, so x = 400 is in both and x = 150 only in
  // Below.
  MouseClick({400, 200});  // where they overlap
  MouseClick({150, 200});  // only the lower one
  EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(EventRoutingTest, HigherSortingOrderCanvasWinsWhateverItsSceneOrder) {
  Canvas* overlay = ui.AddCanvas("Overlay", 5);
  CountingButton("OnOverlay", {100, 100, 400, 200}, &overlay->gameObject());
  CountingButton("OnBase", {100, 100, 400, 200});  // created later, lower order
  MouseClick({200, 200});
  EXPECT_EQ(clicks, std::vector<std::string>{"OnOverlay"});
}

TEST_F(EventRoutingTest, LabelPassesThePressToItsButton) {
  Button* button = CountingButton("Play", {100, 100, 400, 200});
  // The label covers the whole button as its child, so the press meets the text first and has to
  // be handed up to the parent.
  ui.Add<Text>("Label", {0, 0, 400, 200}, &button->gameObject())->SetText("Play");
  MouseClick({200, 200});
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

struct PanelCase {
  const char* name;
  bool blocksRaycasts;
  bool reachesButton;
};

class PanelOverButtonTest : public EventRoutingTest,
                            public testing::WithParamInterface<PanelCase> {};

TEST_P(PanelOverButtonTest, BlockingGroupStopsPressesBehindIt) {
  CountingButton("Behind", {100, 100, 400, 200});
  // Added after the button and covering it, the panel has no listener, so only the number of
  // clicks tells whether the press got through.
  Image* panel = ui.Add<Image>("Panel", {0, 0, 1920, 1080});
  panel->gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(GetParam().blocksRaycasts);
  MouseClick({200, 200});
  EXPECT_EQ(clicks.size(), GetParam().reachesButton ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelOverButtonTest,
                         testing::Values(PanelCase{"Blocking", true, false},
                                         PanelCase{"PassThrough", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventRoutingTest, NonInteractableButtonTakesThePressAndDoesNothing) {
  CountingButton("Behind", {100, 100, 400, 200});
  // Same rectangle as Behind and on top of it: if the press fell through the locked button,
  // "Behind" would be recorded.
  CountingButton("Locked", {100, 100, 400, 200})->SetInteractable(false);
  MouseClick({200, 200});
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventRoutingTest, NonInteractableGroupLocksEveryButtonInIt) {
  Image* panel = ui.Add<Image>("Panel", {0, 0, 1000, 1000});
  auto* group = panel->gameObject().AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  CountingButton("Inside", {100, 100, 400, 200}, &panel->gameObject());
  MouseClick({200, 200});
  EXPECT_TRUE(clicks.empty());
  // Unlocking the group is enough for the same button to work again; the button's own setting is
  // never touched.
  group->SetInteractable(true);
  MouseClick({200, 200});
  EXPECT_EQ(clicks, std::vector<std::string>{"Inside"});
}

TEST_F(EventRoutingTest, ReleaseElsewhereIsNoClick) {
  CountingButton("A", {100, 100, 300, 200});
  CountingButton("B", {600, 100, 300, 200});
  Frame([] {
    Input::MouseMove({200, 200});
    Input::MouseDown(0);
  });
  // The press was inside A and the release is inside B, so neither button saw both halves of a
  // click.
  Frame([] {
    Input::MouseMove({700, 200});
    Input::MouseUp(0);
  });
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventRoutingTest, TouchTapClicksLikeTheMouse) {
  CountingButton("Play", {100, 100, 400, 200});
  Frame([] { Input::TouchDown(7, {200, 200}); });
  // The same touch id ties the release to the press; the finger has slid 5 units but is still on
  // the button.
  Frame([] { Input::TouchUp(7, {205, 200}); });
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

TEST_F(EventRoutingTest, DisabledOrInactiveWidgetIsNotHit) {
  Button* button = CountingButton("Play", {100, 100, 400, 200});
  button->SetEnabled(false);
  MouseClick({200, 200});
  // Enabled again first, so that the second click tests the inactive object alone.
  button->SetEnabled(true);
  button->gameObject().SetActive(false);
  MouseClick({200, 200});
  EXPECT_TRUE(clicks.empty());
}

class SliderTest : public EventRoutingTest {
 protected:
  void SetUp() override {
    // The base SetUp must still run, since it resets Input.
    EventRoutingTest::SetUp();
    // 1000 wide, 100 tall: the handle's centre travels from x = 150 to x = 1050.
    slider = ui.Add<Slider>("Slider", {100, 100, 1000, 100});
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    slider->AddListener([this](float v) { values.push_back(v); });
  }
  Slider* slider = nullptr;
  std::vector<float> values;
};

TEST_F(SliderTest, SettingFromCodeNotifiesOnlyChanges) {
  slider->SetValue(4);
  slider->SetValue(4);
  slider->SetValue(25);  // clamped
  // Changes the value silently: 2 is missing from the recorded values, yet value() returns it.
  slider->SetValueWithoutNotify(2);
  EXPECT_EQ(values, (std::vector<float>{4, 10}));
  EXPECT_EQ(slider->value(), 2);
  slider->SetWholeNumbers(true);
  // With whole numbers on, 6.6 is rounded to 7 before listeners hear of it.
  slider->SetValue(6.6f);
  EXPECT_EQ(values.back(), 7);
}

TEST_F(SliderTest, MouseDragNotifiesEachNewValue) {
  // Pressing at x = 150 gives 0, the value the slider already has, so nothing is recorded. At x =
  // 600 the value is (600 - 150) / 900 * 10 = 5, and beyond the end it is held at 10.
  Frame([] {
    Input::MouseMove({150, 150});
    Input::MouseDown(0);
  });
  Frame([] { Input::MouseMove({600, 150}); });
  Frame([] { Input::MouseMove({2000, 150}); });  // beyond the end
  Frame([] { Input::MouseUp(0); });
  Frame([] { Input::MouseMove({150, 150}); });  // released: no longer dragging
  EXPECT_EQ(values, (std::vector<float>{5, 10}));
}

TEST_F(SliderTest, TouchDragMovesTheValue) {
  slider->SetValueWithoutNotify(5);
  // The press alone makes the value jump from 5 to 10. Dragging to x = 330 then gives (330 - 150)
  // / 900 * 10 = 2, and the release at the same spot adds nothing.
  Frame([] { Input::TouchDown(3, {1050, 150}); });
  Frame([] { Input::TouchMove(3, {330, 170}); });
  Frame([] { Input::TouchUp(3, {330, 170}); });
  ASSERT_EQ(values.size(), 2u);
  EXPECT_FLOAT_EQ(values[0], 10);
  EXPECT_FLOAT_EQ(values[1], 2);
}

TEST_F(SliderTest, TheEndOfAChangeIsToldOnceWithTheFinalValue) {
  std::vector<float> ends;
  slider->AddEndListener([&](float v) { ends.push_back(v); });
  slider->SetValue(3);  // from code: no end
  Frame([] {
    Input::MouseMove({150, 150});
    Input::MouseDown(0);
  });
  Frame([] { Input::MouseMove({600, 150}); });
  Frame([] { Input::MouseMove({1050, 150}); });
  EXPECT_TRUE(ends.empty()) << "still dragging";
  Frame([] { Input::MouseUp(0); });
  EXPECT_EQ(ends, (std::vector<float>{10}));

  // A press that lands on the value it had, and a key step against the end, change nothing.
  Frame([] {
    Input::MouseMove({1050, 150});
    Input::MouseDown(0);
  });
  Frame([] { Input::MouseUp(0); });
  slider->OnMoveKey(MoveDirection::RIGHT);
  EXPECT_EQ(ends.size(), 1u);
  // One key step is a tenth of the range, here 10 to 9, and each step that changes the value
  // counts as a finished change of its own.
  slider->OnMoveKey(MoveDirection::LEFT);
  EXPECT_EQ(ends, (std::vector<float>{10, 9}));
}

TEST_F(EventRoutingTest, ToggleNotifiesFromCodeAndFromClicks) {
  Toggle* toggle = ui.Add<Toggle>("Music", {100, 100, 400, 100});
  std::vector<bool> states;
  toggle->AddListener([&](bool on) { states.push_back(on); });
  toggle->SetIsOn(true);
  toggle->SetIsOn(true);
  toggle->SetIsOnWithoutNotify(false);
  MouseClick({150, 150});
  MouseClick({150, 150});
  // The first true comes from code; the repeat and the silent reset record nothing. The two clicks
  // then turn it on and off again.
  EXPECT_EQ(states, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(toggle->isOn());
}

}  // namespace
}  // namespace engine
