// Every label of every screen fits its rectangle at 800x600, in every language file there is and
// at the largest text size: measured lines against the box, nothing cut off. A stretched
// pseudo-language (every text about 40 % longer, with long compound words) shows the check
// would catch a language longer than English.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "menus/map_menu.h"
#include "play/game_feedback_ui.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "progress/prefs_manager.h"
#include "scenes/build_order.h"
#include "scenes/main_menu_scene.h"
#include "scenes/map_scene.h"
#include "scenes/scene_content.h"
#include "scenes/shop_scene.h"
#include "tests/play/game_flow_fixture.h"
#include "tutorial/tutorial_definition.h"
#include "tutorial/ui_tutorial_message.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

constexpr engine::Vector2 SCREEN{800.0f, 600.0f};
/// The smallest text a child reads comfortably on a classroom screen.
constexpr int CHILD_TEXT_PIXELS = 16;
// Room for the rounding of the box's edges to whole pixels.
constexpr float SLACK = 1.0f;

/// A screen of the game and how to get to it.
struct Screen {
  const char* name;
  const char* scene;  // loaded as it is, or null for a level
  int level;          // started through the game manager, as the map's Go button does
};

const Screen SCREENS[] = {
    {"main menu", MainMenuScene::NAME, 0},
    {"map", MapScene::NAME, 0},
    {"penguin shop", ShopScene::PENGUIN_SHOP, 0},
    {"seal shop", ShopScene::SEAL_SHOP, 0},
    {"antarctic level", nullptr, 1},
    {"greenland level", nullptr, 9},
    {"fjord islands", nullptr, 7},
    {"greenland classroom", nullptr, 8},
    {"quiz", nullptr, 13},
    {"duck drop", nullptr, 17},
};

/// German-like growth: the first two words become one, and long compounds close the text, so
/// it is about 40 % longer (never by less than a short word).
std::string Stretch(const std::string& text) {
  static const std::string COMPOUND = "Eisschildrandgletscherzungenschmelzwasser";
  if (text.empty()) return text;
  std::string out = text;
  if (auto space = out.find(' '); space != std::string::npos) out.erase(space, 1);
  std::size_t extra = std::max<std::size_t>(5, text.size() * 2 / 5);
  while (extra > 0) {
    std::size_t take = std::min(extra, COMPOUND.size());
    out += " " + COMPOUND.substr(0, take);
    extra -= take;
  }
  return out;
}

void StretchLeaves(nlohmann::json& node) {
  if (node.is_string())
    node = Stretch(node.get<std::string>());
  else
    for (auto& child : node) StretchLeaves(child);
}

void CollectLeaves(const nlohmann::json& node, std::set<std::string>& into) {
  if (node.is_string())
    into.insert(node.get<std::string>());
  else
    for (const auto& child : node) CollectLeaves(child, into);
}

class TextFitsTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // The teachers' panel shows its Greenland cycler only in teacher mode.
    PrefsManager::SetTeacherMode(true);
    RegisterScenes(engine_);
  }

  void Open(const Screen& screen) {
    if (screen.scene) {
      ASSERT_TRUE(engine_.LoadSceneNow(screen.scene)) << screen.scene;
    } else {
      ASSERT_TRUE(engine_.LoadSceneNow(FIRST_SCENE));
      LevelCatalog::Result found = LevelCatalog::Find(SceneContent::root(), screen.level);
      ASSERT_TRUE(found.level) << found.error;
      engine_.activeScene().CreateGameObject("Launcher")->AddComponent<LevelLauncher>(*found.level);
    }
    // Scenes fill their labels in Start and their first frames.
    for (int frame = 0; frame < 4; ++frame) engine_.RunFrame(0.02);
    ShowResultCard();
  }

  /// Every tutorial message of the screen's level (both ways of playing) in its card, with the
  /// card's overflows for each.
  std::vector<std::string> TutorialOverflows(const Screen& screen) {
    std::vector<std::string> faults;
    if (!screen.level) return faults;
    LevelCatalog::Result found = LevelCatalog::Find(SceneContent::root(), screen.level);
    if (!found.level) return faults;
    for (const auto& object : engine_.activeScene().objects()) {
      auto* card = object->GetComponent<UITutorialMessage>();
      if (!card || !card->text) continue;
      for (const TutorialDefinition& step : found.level->tutorials)
        for (const std::string& message : {step.message, step.touchMessage}) {
          card->text->SetText(Shown(Locale::Text(message)));
          for (std::string& fault : Overflows()) faults.push_back(std::move(fault));
        }
    }
    return faults;
  }

  /// A level's result card, filled with the largest figures a run gives.
  void ShowResultCard() {
    for (const auto& object : engine_.activeScene().objects())
      if (auto* feedback = object->GetComponent<GameFeedbackUI>()) {
        feedback->SetGameOver(3, 99999, 99999, 99999);
        feedback->ShowBest(99999);
      }
  }

  template <typename Visit>
  void EachText(Visit visit) {
    for (engine::Scene* scene : engine_.loadedScenes())
      for (const auto& object : scene->objects())
        if (auto* text = object->GetComponent<engine::Text>()) visit(*object, *text);
  }

  /// Every label, shown or hidden, whose measured lines leave its rectangle or lose words.
  std::vector<std::string> Overflows() {
    for (engine::Scene* scene : engine_.loadedScenes())
      for (const auto& object : scene->objects())
        if (auto* canvas = object->GetComponent<engine::Canvas>()) canvas->SetScreenSize(SCREEN);
    std::vector<std::string> faults;
    EachText([&](engine::GameObject& object, engine::Text& text) {
      if (text.text().empty()) return;
      const engine::TextLayout& layout = text.Measure();
      engine::Rect box = text.rectTransform()->screenRect();
      if (layout.width <= box.width + SLACK && layout.height <= box.height + SLACK && !layout.cut)
        return;
      faults.push_back(fmt::format("{0} \"{1}\": {2}x{3} px at {4} px in a {5}x{6} box{7}",
                                   object.name(), text.text(), layout.width, layout.height,
                                   layout.pixelSize, box.width, box.height,
                                   layout.cut ? ", cut" : ""));
    });
    return faults;
  }

  /// A text as the screen shows it: stretched when a pseudo-language is on and the text did not
  /// come from its file.
  std::string Shown(const std::string& text) const {
    return stretchUntranslated_ && !translated_.count(text) ? Stretch(text) : text;
  }

  /// The overflows of every screen at every text size, in the current language.
  void ExpectEveryScreenFits() {
    for (float scale : {1.0f, 1.5f})
      for (const Screen& screen : SCREENS) {
        SCOPED_TRACE(
            fmt::format("{0} in {1} at {2} %", screen.name, Locale::Current(), scale * 100.0f));
        engine::Text::SetTextScale(scale);
        Open(screen);
        EachText(
            [&](engine::GameObject&, engine::Text& text) { text.SetText(Shown(text.text())); });
        for (const std::string& fault : Overflows()) ADD_FAILURE() << fault;
        for (const std::string& fault : TutorialOverflows(screen)) ADD_FAILURE() << fault;
      }
    engine::Text::SetTextScale(1.0f);
  }

  /// Words the code or the content still holds are stretched on the screen itself, all but
  /// these, which came from the pseudo-language's file.
  bool stretchUntranslated_ = false;
  std::set<std::string> translated_;
};

TEST_F(TextFitsTest, EveryLabelFitsInEveryLanguageAndTextSize) {
  int languages = 0;
  for (const auto& entry : fs::directory_iterator(Locale::folder())) {
    if (entry.path().extension() != ".json") continue;
    ++languages;
    ASSERT_TRUE(Locale::Use(entry.path().stem().string())) << entry.path();
    ExpectEveryScreenFits();
  }
  EXPECT_GE(languages, 1) << "no language file in " << Locale::folder();
}

TEST_F(TextFitsTest, EveryLabelFitsAPseudoLanguageFortyPercentLonger) {
  fs::path folder = folder_ / "pseudo_locale";
  fs::create_directories(folder);
  fs::copy_file(Locale::folder() / "en.json", folder / "en.json");
  std::ifstream english(Locale::folder() / "en.json");
  nlohmann::json texts = nlohmann::json::parse(english);
  StretchLeaves(texts);
  CollectLeaves(texts, translated_);
  std::ofstream(folder / "xx.json") << texts.dump(2);
  Locale::SetFolder(folder);
  ASSERT_TRUE(Locale::Use("xx"));
  stretchUntranslated_ = true;
  ExpectEveryScreenFits();
}

// A chosen level's description, the longest text of the map, is shown whole in the panel, a
// page at a time, every page at a size a child reads.
TEST_F(TextFitsTest, EveryLevelsDescriptionFitsTheMapPanel) {
  for (const char* language : {"en", "de", "fr", "es", "da"}) {
    ASSERT_TRUE(Locale::Use(language));
    for (float scale : {1.0f, 1.5f}) {
      engine::Text::SetTextScale(scale);
      Open(SCREENS[1]);
      MapMenu* map = nullptr;
      for (const auto& object : engine_.activeScene().objects())
        if (auto* found = object->GetComponent<MapMenu>()) map = found;
      ASSERT_NE(map, nullptr);
      ASSERT_TRUE(map->descriptionPages && map->levelDescription);
      for (const Level& level : map->levelList) {
        map->OnShowLevelInfo(level.id);
        for (int page = 0; page < map->descriptionPages->pageCount(); ++page) {
          SCOPED_TRACE(fmt::format("level {0} page {1} in {2} at {3} %", level.id, page + 1,
                                   language, scale * 100));
          for (const std::string& fault : Overflows()) ADD_FAILURE() << fault;
          EXPECT_GE(map->levelDescription->Measure().pixelSize, CHILD_TEXT_PIXELS)
              << map->levelDescription->text();
          map->descriptionPages->NextPage();
        }
      }
    }
  }
  engine::Text::SetTextScale(1.0f);
}

// The check itself: a label whose box is made too small for its words is named.
TEST_F(TextFitsTest, ALabelTooLargeForItsBoxIsReported) {
  Open(SCREENS[0]);
  engine::GameObject* label = engine_.activeScene().Find("Shop Label");
  ASSERT_NE(label, nullptr);
  label->GetComponent<engine::RectTransform>()->SetSizeDelta({-200.0f, -80.0f});
  label->GetComponent<engine::Text>()->SetText(Stretch("Buy a new coat for your penguin"));
  std::vector<std::string> faults = Overflows();
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Shop Label"), std::string::npos) << faults[0];
}

}  // namespace
}  // namespace glacium
