// The screen as a screen reader meets it: which widgets are listed, in which order, under which
// names and with which values, on a small hand-built screen and on the real map and level 1; and
// a press, a slider set or a focus asked for by the page acting on the game at the next frame.
#include "scenes/accessible_document.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/input/input_subsystem.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "menus/map_menu.h"
#include "play/game_manager.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "scenes/build_order.h"
#include "scenes/map_scene.h"
#include "scenes/scene_content.h"
#include "scenes/scene_narrator.h"
#include "tests/engine/ui/key_feed.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

using Control = AccessibleDocument::Control;

std::vector<std::string> Ids(const std::vector<Control>& controls) {
  std::vector<std::string> ids;
  for (const Control& control : controls) ids.push_back(control.id);
  return ids;
}

const Control* Named(const std::vector<Control>& controls, const std::string& id) {
  for (const Control& control : controls)
    if (control.id == id) return &control;
  return nullptr;
}

// A hand-built screen: the listing's own rules, apart from any scene's content.
TEST(AccessibleDocumentListing, ListsWhatKeysReachInTabOrderWithNamesRolesAndValues) {
  engine::Input::Reset();
  engine::testing_support::UiScene ui;
  engine::EventSystem events;
  auto* play = ui.Add<engine::Button>("Play", {100, 500, 300, 100});
  ui.Add<engine::Text>("Play Label", {0, 0, 300, 100}, &play->gameObject())->SetText("Play now");
  ui.Add<engine::Button>("Same", {100, 300, 100, 100});
  ui.Add<engine::Button>("Same", {300, 300, 100, 100});
  auto* volume = ui.Add<engine::Slider>("Volume Slider", {100, 100, 400, 60});
  volume->SetValueWithoutNotify(0.3f);
  ui.Add<engine::Toggle>("Music Toggle", {600, 100, 300, 60})->SetIsOnWithoutNotify(true);
  // Left out: a widget keys never reach, one switched off, and one under a closed panel.
  ui.Add<engine::Button>("Mouse Only", {600, 300, 100, 100})->SetTabStop(false);
  ui.Add<engine::Button>("Greyed", {800, 300, 100, 100})->SetInteractable(false);
  auto* closed = ui.Add<engine::RectTransform>("Closed Panel", {0, 0, 1920, 1080});
  ui.Add<engine::Button>("Behind", {1000, 500, 100, 100}, &closed->gameObject());
  closed->gameObject().SetActive(false);
  events.SettleFocus();

  std::vector<Control> controls = AccessibleDocument::Controls();
  EXPECT_EQ(Ids(controls),
            (std::vector<std::string>{"Play", "Same", "Same #2", "Volume Slider", "Music Toggle"}));
  struct Case {
    const char* id;
    const char* role;
    const char* name;
    bool hasHelp;
  } cases[] = {
      {"Play", "button", "Play now", false},        // its label, with no help written
      {"Same #2", "button", "Same", false},         // no words shown: its object's name
      {"Volume Slider", "slider", "Volume", true},  // the level screen's own texts
      {"Music Toggle", "toggle", "Music", true},
  };
  for (const Case& c : cases) {
    const Control* control = Named(controls, c.id);
    ASSERT_NE(control, nullptr) << c.id;
    EXPECT_EQ(control->role, c.role) << c.id;
    EXPECT_EQ(control->name, c.name) << c.id;
    EXPECT_EQ(!control->help.empty(), c.hasHelp) << c.id;
    EXPECT_FALSE(control->focused) << c.id << ": the ring is hidden before any key";
  }
  const Control& slider = *Named(controls, "Volume Slider");
  EXPECT_FLOAT_EQ(slider.value, 0.3f);
  EXPECT_FLOAT_EQ(slider.minValue, 0.0f);
  EXPECT_FLOAT_EQ(slider.maxValue, 1.0f);
  EXPECT_FLOAT_EQ(slider.step, 0.1f);
  EXPECT_EQ(slider.valueText, "30%");
  EXPECT_TRUE(Named(controls, "Music Toggle")->on);
}

struct Page {
  std::vector<nlohmann::json> shown;
  std::vector<std::string> announced;
  /// The heading the page showed as each alert came.
  std::vector<std::string> headingAtAlert;
};

class AccessibleDocumentTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine::Input::Reset();
    engine_.AddSubsystem(std::make_unique<engine::InputSubsystem>());
    auto feed = std::make_unique<engine::testing_support::KeyFeed>();
    keys_ = feed.get();
    engine_.AddSubsystem(std::move(feed));
    auto document = std::make_unique<AccessibleDocument>(AccessibleDocument::Page{
        [this](const std::string& text) { page_.shown.push_back(nlohmann::json::parse(text)); },
        [this](const std::string& text) {
          page_.announced.push_back(text);
          page_.headingAtAlert.push_back(page_.shown.empty() ? "" : page_.shown.back()["heading"]);
        }});
    document_ = document.get();
    engine_.AddSubsystem(std::move(document));
    SceneNarrator::SetListener([this](float, std::string_view kind, const std::string& text) {
      document_->Narrated(kind, text);
    });
    RegisterScenes(engine_);
  }
  void TearDown() override {
    engine::Input::Reset();
    Locale::Reset();
    GameFlowTest::TearDown();
  }

  void Open(const std::string& scene) {
    ASSERT_TRUE(engine_.LoadSceneNow(scene)) << scene;
    Frames(3);
    Look();
  }
  /// Starts a level as the map's Go does.
  void Play(int id) {
    ASSERT_TRUE(engine_.LoadSceneNow(FIRST_SCENE));
    LevelCatalog::Result found = LevelCatalog::Find(SceneContent::root(), id);
    ASSERT_TRUE(found.level) << found.error;
    engine_.activeScene().CreateGameObject("Launcher")->AddComponent<LevelLauncher>(*found.level);
    Frames(4);
    Look();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(1.0 / 60.0);
  }
  /// Frames enough for the document to look at the screen once more.
  void Look() { Frames(AccessibleDocument::DRAWN_FRAMES_PER_LOOK); }
  void Press(const std::string& key) {
    keys_->down.push_back(key);
    Frames(1);
    keys_->up.push_back(key);
    Frames(1);
  }
  const nlohmann::json& Shown() const { return page_.shown.back(); }
  const nlohmann::json* ShownControl(const std::string& id) const {
    for (const nlohmann::json& control : Shown()["controls"])
      if (control["id"] == id) return &control;
    return nullptr;
  }
  engine::Selectable* GameFocus() const { return keys_->events.focused(); }

  engine::testing_support::KeyFeed* keys_ = nullptr;
  AccessibleDocument* document_ = nullptr;
  Page page_;
};

TEST_F(AccessibleDocumentTest, TheMapIsListedInTheRunsLanguage) {
  ASSERT_TRUE(Locale::Use("de"));
  Open(MapScene::NAME);
  ASSERT_FALSE(page_.shown.empty());
  EXPECT_EQ(Shown()["lang"], "de");
  EXPECT_EQ(Shown()["heading"], "Levelkarte");
  EXPECT_EQ(Shown()["summary"], "");
  const nlohmann::json* level = ShownControl("Level 1");
  ASSERT_NE(level, nullptr) << Shown().dump(1);
  EXPECT_EQ((*level)["name"], "Level 1");
  EXPECT_NE((*level)["help"].get<std::string>().find("Level 1"), std::string::npos);
  const nlohmann::json* back = ShownControl("Back");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ((*back)["name"], "Menü");
  EXPECT_EQ((*back)["role"], "button");
  EXPECT_EQ(ShownControl("Go"), nullptr) << "Go shows once a level is chosen";
  // The order is the keys' own.
  std::vector<std::string> ids;
  for (const nlohmann::json& control : Shown()["controls"]) ids.push_back(control["id"]);
  std::vector<std::string> tabOrder;
  for (engine::Selectable* selectable : engine::EventSystem::FocusableSelectables())
    tabOrder.push_back(selectable->gameObject().name());
  EXPECT_EQ(ids, tabOrder);

  // Nothing changes on a still screen, so nothing more is sent.
  const std::size_t sent = page_.shown.size();
  Frames(5 * AccessibleDocument::DRAWN_FRAMES_PER_LOOK);
  EXPECT_EQ(page_.shown.size(), sent);
}

TEST_F(AccessibleDocumentTest, APressFromThePageActsAsTheKeysDo) {
  Open(MapScene::NAME);
  // An id the screen does not have is left alone.
  document_->Press("No Such Widget");
  Frames(1);
  EXPECT_EQ(engine_.activeScene().name(), MapScene::NAME);
  // Pressed once a level is chosen, pressed again it starts.
  document_->Press("Level 1");
  Frames(2);
  Look();
  auto* map = engine_.activeScene().Find("Canvas")->GetComponent<MapMenu>();
  ASSERT_TRUE(map->selectedLevel);
  EXPECT_EQ(map->selectedLevel->id, 1);
  ASSERT_NE(ShownControl("Go"), nullptr) << Shown().dump(1);
  EXPECT_EQ((*ShownControl("Go"))["name"], Locale::Text("map.go"));
  document_->Press("Go");
  Frames(6);
  EXPECT_EQ(engine_.activeScene().name(), "TestScene");
}

TEST_F(AccessibleDocumentTest, TheLevelsSlidersFollowTheGameAndAreSetFromThePage) {
  Play(1);
  ASSERT_EQ(engine_.activeScene().name(), "TestScene");
  EXPECT_EQ(Shown()["heading"], "Level");
  auto* slider = engine_.activeScene().Find("Snowfall Slider")->GetComponent<engine::Slider>();
  const nlohmann::json* shown = ShownControl("Snowfall Slider");
  ASSERT_NE(shown, nullptr) << Shown().dump(1);
  EXPECT_EQ((*shown)["role"], "slider");
  EXPECT_EQ((*shown)["name"], "Snowfall");
  EXPECT_FLOAT_EQ((*shown)["value"].get<float>(), slider->value());
  EXPECT_FLOAT_EQ((*shown)["min"].get<float>(), slider->minValue());
  EXPECT_FLOAT_EQ((*shown)["max"].get<float>(), slider->maxValue());

  // The page's value lands at the next frame, with the player's end of change, and is shown.
  int ended = 0;
  slider->AddEndListener([&](float) { ++ended; });
  const float top = slider->maxValue();
  document_->SetValue("Snowfall Slider", top);
  EXPECT_NE(slider->value(), top) << "set before the frame";
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), top);
  EXPECT_EQ(ended, 1);
  EXPECT_FLOAT_EQ((*ShownControl("Snowfall Slider"))["value"].get<float>(), top);
  EXPECT_EQ((*ShownControl("Snowfall Slider"))["valueText"], "100%");
  // The game's own change (a drag, a key) is in the document by the next look.
  const float middle = (slider->minValue() + slider->maxValue()) / 2.0f;
  slider->SetValue(middle);
  Look();
  EXPECT_FLOAT_EQ((*ShownControl("Snowfall Slider"))["value"].get<float>(), middle);
  EXPECT_EQ((*ShownControl("Snowfall Slider"))["valueText"], "50%");
  // A value past the end is held at it; one that is no number is refused.
  document_->SetValue("Snowfall Slider", slider->minValue() - 50.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), slider->minValue());
  document_->SetValue("Snowfall Slider", std::numeric_limits<float>::quiet_NaN());
  Frames(1);
  EXPECT_FLOAT_EQ(slider->value(), slider->minValue());

  // The summary said at the level's start stands in the document; alerts go to the page.
  EXPECT_NE(Shown()["summary"].get<std::string>().find("ice"), std::string::npos);
  Frames(60);
  ASSERT_FALSE(page_.announced.empty());
  EXPECT_EQ(page_.announced.front(), "An iceberg broke off the ice.");
  EXPECT_EQ(page_.headingAtAlert.front(), "Level");
}

TEST_F(AccessibleDocumentTest, TheFocusRingAndThePagesFocusFollowEachOther) {
  Play(1);
  EXPECT_TRUE(Shown()["focus"].is_null()) << "no ring before a key";
  Press("Tab");
  Look();
  ASSERT_NE(GameFocus(), nullptr);
  EXPECT_EQ(Shown()["focus"], GameFocus()->gameObject().name());
  document_->Focus("Ocean temperature Slider");
  Frames(1);
  ASSERT_NE(GameFocus(), nullptr);
  EXPECT_EQ(GameFocus()->gameObject().name(), "Ocean temperature Slider");
  EXPECT_EQ(Shown()["focus"], "Ocean temperature Slider");
  EXPECT_TRUE((*ShownControl("Ocean temperature Slider"))["help"].get<std::string>().size() > 10);
  // A press on the pause button from the page pauses the game.
  document_->Press("Pause Button");
  Frames(2);
  Look();
  EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::GameState::PAUSED);
  EXPECT_NE(ShownControl("Resume Button"), nullptr);
}

}  // namespace
}  // namespace glacium
