// Keyboard play of the widgets: Tab order, the arrows' spatial moves, Enter and Space, and which
// widgets keys may reach at all.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

using testing_support::UiScene;

// The event system here is not a subsystem of the scene's engine, so running the engine alone
// handles no keys. Frame has to call Process and then SettleFocus itself, the order KeyFeed keeps
// as well.
class KeyboardFocusTest : public testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  // A test may end with keys still down, as the Shift+Tab one does, and the shared Input would
  // carry them into whatever test runs next.
  void TearDown() override { Input::Reset(); }

  /// One frame of `seconds` in which `key` goes down (and comes up in the next).
  void Press(const std::string& key, double seconds = 0.02) {
    Frame([&] { Input::KeyDown(key); }, seconds);
    Frame([&] { Input::KeyUp(key); }, seconds);
  }
  /// One frame of `seconds`: its time as the loop sets it before input, then the input.
  template <typename Feed>
  void Frame(Feed feed, double seconds = 0.02) {
    ui.engine().RunFrame(seconds);
    Input::BeginFrame();
    feed();
    events.Process();
    events.SettleFocus();
  }
  Button* CountingButton(const std::string& name, Rect rect, GameObject* parent = nullptr) {
    Button* button = ui.Add<Button>(name, rect, parent);
    button->AddListener([this, name] { clicks.push_back(name); });
    return button;
  }
  // Gives "none" without a focus, so a failed comparison shows that instead of following a null
  // pointer.
  std::string Focused() const {
    return events.focused() ? events.focused()->gameObject().name() : "none";
  }
  // Asks the static list directly, so it needs no frame and does not depend on where the focus is.
  std::vector<std::string> TabOrder() {
    std::vector<std::string> names;
    for (Selectable* selectable : EventSystem::FocusableSelectables())
      names.push_back(selectable->gameObject().name());
    return names;
  }

  UiScene ui;
  EventSystem events;
  std::vector<std::string> clicks;
};

TEST_F(KeyboardFocusTest, NoRingUntilTabThenTabWalksTheWidgetsAndWrapsShiftTabGoesBack) {
  CountingButton("Play", {100, 600, 300, 120});
  CountingButton("Shop", {500, 600, 300, 120});
  Canvas* overlay = ui.AddCanvas("Overlay", 5);
  CountingButton("Quit", {1500, 900, 300, 120}, &overlay->gameObject());
  // Created after Quit but ahead of it in the order, because its canvas sorts at 0 and the overlay
  // at 5.
  ui.Add<Toggle>("Music", {100, 300, 400, 100});
  EXPECT_FALSE(events.focusVisible());
  // Canvases by sorting order, then the hierarchy: the overlay's button comes last.
  EXPECT_EQ(TabOrder(), (std::vector<std::string>{"Play", "Shop", "Music", "Quit"}));
  std::vector<std::string> seen;
  // Four widgets and five Tabs, so the last one shows the wrap back to Play.
  for (int i = 0; i < 5; ++i) {
    Press("Tab");
    seen.push_back(Focused());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Play", "Shop", "Music", "Quit", "Play"}));
  EXPECT_TRUE(events.focusVisible());
  // The focus is on Play, the first widget, so going back wraps to Quit. Press let Tab go in its
  // second frame, which makes this a new press.
  Frame([] {
    Input::KeyDown("Left Shift");
    Input::KeyDown("Tab");
  });
  EXPECT_EQ(Focused(), "Quit");
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedWidgetOnlyOnceTheRingShows) {
  CountingButton("Play", {100, 600, 300, 120});
  Toggle* music = ui.Add<Toggle>("Music", {100, 300, 400, 100});
  Press("Return");
  Press("Space");
  EXPECT_TRUE(clicks.empty()) << "no focus yet: the keys press nothing";
  Press("Tab");
  Press("Return");
  Press("Keypad Enter");
  EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
  Press("Tab");
  // The toggle starts off: Space turns it on and Return turns it off again, so both keys are shown
  // to work.
  Press("Space");
  EXPECT_TRUE(music->isOn());
  Press("Return");
  EXPECT_FALSE(music->isOn());
}

TEST_F(KeyboardFocusTest, AMousePressHidesTheRingAndEnterThenPressesNothing) {
  CountingButton("Play", {100, 600, 300, 120});
  Press("Tab");
  ASSERT_TRUE(events.focusVisible());
  Frame([] {
    Input::MouseMove({1800, 50});  // on nothing
    Input::MouseDown(0);
  });
  Frame([] { Input::MouseUp(0); });
  EXPECT_FALSE(events.focusVisible());
  Press("Return");
  EXPECT_TRUE(clicks.empty());
  Press("Tab");  // the ring comes back where it was
  EXPECT_EQ(Focused(), "Play");
}

// What a press could not reach, keys cannot either.
TEST_F(KeyboardFocusTest, HiddenLockedOffScreenAndCoveredWidgetsAreSkipped) {
  CountingButton("Open", {100, 900, 300, 120});
  CountingButton("Hidden", {500, 900, 300, 120})->gameObject().SetActive(false);
  CountingButton("Locked", {900, 900, 300, 120})->SetInteractable(false);
  // Starts at x = 2000, beyond the 1920 units of the reference screen.
  CountingButton("Off Screen", {2000, 900, 300, 120});
  Image* faded = ui.Add<Image>("Faded Panel", {0, 500, 1920, 300});
  auto* group = faded->gameObject().AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);  // a closed card: see-through and locked
  // Measured from the panel, so it spans y 550 to 670 on the screen. That is above the shade's top
  // edge at 450, which leaves the group's lock as the reason to skip it.
  CountingButton("In Faded Panel", {100, 50, 300, 120}, &faded->gameObject());
  CountingButton("Under Shade", {100, 100, 300, 120});
  Canvas* modal = ui.AddCanvas("Modal", 30);
  // Covers y 0 to 450 on a higher canvas, and so hides Under Shade at 100 to 220 but not Open at
  // 900. On Shade is a later sibling and lies above it.
  ui.Add<Image>("Shade", {0, 0, 1920, 450}, &modal->gameObject());
  CountingButton("On Shade", {900, 100, 300, 120}, &modal->gameObject());
  EXPECT_EQ(TabOrder(), (std::vector<std::string>{"Open", "On Shade"}));
}

TEST_F(KeyboardFocusTest, APanelOpeningOverTheFocusTakesTheRingToItsFirstWidget) {
  CountingButton("Pause", {1700, 900, 150, 150});
  Canvas* pauseCanvas = ui.AddCanvas("Pause Canvas", 30);
  Image* shade = ui.Add<Image>("Shade", {0, 0, 1920, 1080}, &pauseCanvas->gameObject());
  CountingButton("Resume", {800, 400, 300, 120}, &shade->gameObject());
  // Closed at first, so that Tab finds only Pause.
  shade->gameObject().SetActive(false);
  Press("Tab");
  ASSERT_EQ(Focused(), "Pause");
  shade->gameObject().SetActive(true);
  // Opening the panel does not move the focus by itself. The event system has to run a frame, even
  // one without input.
  Frame([] {});
  EXPECT_EQ(Focused(), "Resume");
  Press("Return");
  EXPECT_EQ(clicks, std::vector<std::string>{"Resume"});
}

// One arrow key, the widget it starts from and the widget it should reach. Equal names mean that
// the focus stays.
struct MoveCase {
  const char* key;
  const char* from;
  const char* to;
};

class ArrowMoveTest : public KeyboardFocusTest, public testing::WithParamInterface<MoveCase> {};

// A plus of buttons round a middle one, with one more far to the right in line and one near but
// off to the upper right: the arrows go to the nearest in their direction, in line preferred.
TEST_P(ArrowMoveTest, ArrowsMoveToTheNearestWidgetInTheirDirection) {
  // From Middle, Upper Right is 350 units right and 350 up, about 495 away, while Far Right is 700
  // away but exactly in line, and it wins. From Up, Upper Right is only 50 units off the line and
  // 350 away, so there it is the one chosen.
  CountingButton("Middle", {900, 500, 120, 120});
  CountingButton("Left", {500, 500, 120, 120});
  CountingButton("Up", {900, 800, 120, 120});
  CountingButton("Down", {900, 200, 120, 120});
  CountingButton("Far Right", {1600, 500, 120, 120});
  CountingButton("Upper Right", {1250, 850, 120, 120});
  // The start is focused directly, so it does not depend on the Tab order. The assertion below
  // stops the test if the name matched no focusable widget.
  for (Selectable* selectable : EventSystem::FocusableSelectables())
    if (selectable->gameObject().name() == GetParam().from) events.Focus(*selectable);
  ASSERT_EQ(Focused(), GetParam().from);
  Press(GetParam().key);
  EXPECT_EQ(Focused(), GetParam().to);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ArrowMoveTest,
    testing::Values(MoveCase{"Right", "Middle", "Far Right"}, MoveCase{"Left", "Middle", "Left"},
                    MoveCase{"Up", "Middle", "Up"}, MoveCase{"Down", "Middle", "Down"},
                    MoveCase{"Down", "Down", "Down"},  // nothing below: it stays
                    MoveCase{"Right", "Up", "Upper Right"},
                    MoveCase{"Left", "Far Right", "Middle"}),
    [](const auto& info) {
      // Test names must be unique and free of spaces: "Far Right" with the key Left becomes
      // FarRight_Left.
      std::string name = std::string(info.param.from) + "_" + info.param.key;
      std::erase(name, ' ');
      return name;
    });

TEST_F(KeyboardFocusTest, TheDefaultHasTheFocusFromTheStartAndEnterPressesItAtOnce) {
  CountingButton("Back", {100, 900, 300, 120});
  CountingButton("Play", {800, 500, 300, 120})->SetDefaultAction(true);
  CountingButton("Shop", {800, 300, 300, 120});
  Frame([] {});
  EXPECT_EQ(Focused(), "Play");
  EXPECT_FALSE(events.focusVisible());
  Press("Return");
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
  // The first Tab shows the ring where Enter went; the next one moves it.
  Press("Tab");
  EXPECT_EQ(Focused(), "Play");
  EXPECT_TRUE(events.focusVisible());
  Press("Tab");
  EXPECT_EQ(Focused(), "Shop");
  // Chosen by keys and left by the mouse, a widget that is no default takes no Enter.
  Frame([] {
    Input::MouseMove({1800, 50});
    Input::MouseDown(0);
  });
  Frame([] { Input::MouseUp(0); });
  Press("Return");
  EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
}

struct ShownCase {
  const char* name;
  bool ringOnOther;   // the player moved the ring to another widget with Tab
  bool openedByKey;   // Enter on the focused widget opened the panel
  bool panelCovers;   // the panel's shade covers the focused widget
  const char* focus;  // after the panel showed
};

void PrintTo(const ShownCase& shown, std::ostream* out) {
  *out << shown.name;
}

class DefaultShownTest : public KeyboardFocusTest, public testing::WithParamInterface<ShownCase> {};

// A default that shows later (a panel, a message's go-on arrow) takes the focus unless the player
// is busy elsewhere with the ring.
TEST_P(DefaultShownTest, ADefaultThatShowsLaterTakesTheFocusUnlessTheRingIsBusyElsewhere) {
  const ShownCase& shown = GetParam();
  Canvas* overlay = ui.AddCanvas("Overlay", 30);
  Image* panel =
      ui.Add<Image>("Panel", shown.panelCovers ? Rect{0, 0, 1920, 1080} : Rect{1200, 0, 700, 600},
                    &overlay->gameObject());
  Rect close = shown.panelCovers ? Rect{1300, 200, 300, 120} : Rect{100, 200, 300, 120};
  CountingButton("Close", close, &panel->gameObject())->SetDefaultAction(true);
  panel->gameObject().SetActive(false);
  CountingButton("Slider Stand-in", {100, 100, 300, 120});
  Button* open = CountingButton("Open", {100, 700, 300, 120});
  open->AddListener([panel] { panel->gameObject().SetActive(true); });
  if (shown.ringOnOther || shown.openedByKey) {
    while (Focused() != (shown.openedByKey ? "Open" : "Slider Stand-in")) Press("Tab");
  }
  if (shown.openedByKey)
    Press("Return");
  else
    Frame([&] { panel->gameObject().SetActive(true); });
  EXPECT_EQ(Focused(), shown.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultShownTest,
    testing::Values(ShownCase{"RingHidden", false, false, false, "Close"},
                    ShownCase{"OpenedByEnter", false, true, false, "Close"},
                    ShownCase{"RingBusyElsewhere", true, false, false, "Slider Stand-in"},
                    ShownCase{"RingBusyButCovered", true, false, true, "Close"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyboardFocusTest, AWidgetThatIsNoTabStopIsLeftToPointersAndTheDefaultFallsBack) {
  Button* locked = CountingButton("Locked Level", {100, 600, 300, 120});
  locked->SetTabStop(false);
  locked->SetDefaultAction(true);
  CountingButton("Open Level", {500, 600, 300, 120});
  EXPECT_EQ(TabOrder(), std::vector<std::string>{"Open Level"});
  Frame([] {});
  EXPECT_EQ(Focused(), "none") << "keys cannot reach it, so it is no place to start";
  Press("Return");
  EXPECT_TRUE(clicks.empty());
  // A press still reaches it.
  Frame([] {
    Input::MouseMove({250, 660});
    Input::MouseDown(0);
  });
  Frame([] { Input::MouseUp(0); });
  EXPECT_EQ(clicks, std::vector<std::string>{"Locked Level"});
}

TEST_F(KeyboardFocusTest, TheFirstArrowWithNothingFocusedFocusesTheFirstWidget) {
  // Second lies to the left, so only the order of creation puts First ahead. The arrow's direction
  // plays no part in this first step.
  CountingButton("First", {900, 500, 120, 120});
  CountingButton("Second", {100, 500, 120, 120});
  Press("Right");
  EXPECT_EQ(Focused(), "First");
  EXPECT_TRUE(events.focusVisible());
}

TEST_F(KeyboardFocusTest, ASliderTakesLeftAndRightInTenthsAndUpAndDownOnlyWhenAskedTo) {
  Slider* slider = ui.Add<Slider>("Volume", {400, 500, 800, 90});
  // A range of 2 to 12 makes a tenth exactly 1, so Right takes 5 to 6 and two Lefts take it to 4.
  slider->SetMinValue(2.0f);
  slider->SetMaxValue(12.0f);
  slider->SetValue(5.0f);
  CountingButton("Below", {700, 200, 200, 120});
  Press("Tab");
  ASSERT_EQ(Focused(), "Volume");
  Press("Right");
  EXPECT_FLOAT_EQ(slider->value(), 6.0f);
  Press("Left");
  Press("Left");
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  Press("Down");
  EXPECT_EQ(Focused(), "Below") << "a plain slider lets Up and Down move the focus";
  // Brings the focus back to the slider without changing its 4. With vertical keys on, two Ups
  // then give 6 and a Down gives 5.
  Press("Up");
  slider->SetVerticalKeys(true);
  Press("Up");
  Press("Up");
  EXPECT_FLOAT_EQ(slider->value(), 6.0f);
  Press("Down");
  EXPECT_FLOAT_EQ(slider->value(), 5.0f);
  EXPECT_EQ(Focused(), "Volume");
  // Seven steps take 5 to 12, and the other five must change nothing.
  for (int i = 0; i < 12; ++i) Press("Up");
  EXPECT_FLOAT_EQ(slider->value(), 12.0f) << "held at the end of its range";
}

TEST_F(KeyboardFocusTest, AHeldArrowRepeatsAfterADelayAndStopsWhenLetGo) {
  Slider* slider = ui.Add<Slider>("Rate", {400, 500, 800, 90});
  slider->SetMaxValue(10.0f);
  Press("Tab");
  // Fed without a matching KeyUp, unlike Press, so the key stays held through the frames that
  // follow. The press itself counts as the first step.
  Frame([] { Input::KeyDown("Right"); });
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  auto heldFor = [&](int frames) {
    for (int i = 0; i < frames; ++i) Frame([] {}, 0.1);
  };
  heldFor(4);  // 0.4 s: not yet
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  heldFor(1);  // 0.5 s: past the delay
  EXPECT_FLOAT_EQ(slider->value(), 2.0f);
  // Four repeats of 0.12 s take 0.48 s and fit into the half second, so 2 becomes 6.
  heldFor(5);  // half a second more: a repeat every 0.12 s
  EXPECT_FLOAT_EQ(slider->value(), 6.0f);
  // Two seconds would hold sixteen repeats, but a frame takes at most one, so a stall cannot make
  // the value jump.
  Frame([] {}, 2.0);  // a long frame still moves one step
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
  Frame([] { Input::KeyUp("Right"); });
  // A full second after the release, well past both the delay and the repeat time, shows that the
  // repeating has ended.
  heldFor(10);
  EXPECT_FLOAT_EQ(slider->value(), 7.0f);
}

}  // namespace
}  // namespace engine
