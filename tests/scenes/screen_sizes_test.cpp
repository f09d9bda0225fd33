// Measures every screen's widgets the way a child meets them: each label's pixel height and
// each pressable widget's size, per language, text size and window shape, walking the widget
// tree of the loaded scene (shown and hidden panels alike) rather than looking at pixels. One
// scene load serves both text sizes, since labels are laid out anew whenever they are drawn.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "progress/prefs_manager.h"
#include "scenes/build_order.h"
#include "scenes/main_menu_scene.h"
#include "scenes/map_scene.h"
#include "scenes/scene_content.h"
#include "scenes/shop_scene.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

constexpr float MIN_TARGET_PIXELS = 44.0f;
/// The smallest text a child reads comfortably on a classroom screen.
constexpr int CHILD_TEXT_PIXELS = 16;

/// The teacher's own tools on the lessons page, the lesson picker and builder, are read at a
/// desk rather than by a child, and so only have to reach the engine's floor.
const char* const TEACHERS_TOOLS[] = {
    "Lesson Picker", "Lesson File ",  "Lesson Builder",      "Lesson Title Field", "Lesson Add ",
    "Lesson Row ",   "Lesson Switch", "Lesson Folder Field", "Lesson Class Field", "Lesson Save"};

int FloorFor(const std::string& label) {
  for (const char* tool : TEACHERS_TOOLS)
    if (label.starts_with(tool)) return engine::Text::READABLE_PIXELS;
  return CHILD_TEXT_PIXELS;
}

/// A screen of the game and how to get to it; the main menu holds the settings, the teachers'
/// panel and the lessons page as hidden panels.
struct Screen {
  const char* name;
  const char* scene;  // loaded as it is, or null for a level
  int level;          // started as the map's Go button starts it
};

const Screen SCREENS[] = {
    {"main menu", MainMenuScene::NAME, 0},
    {"map", MapScene::NAME, 0},
    {"shop", ShopScene::PENGUIN_SHOP, 0},
    {"level", nullptr, 1},
    {"greenland level", nullptr, 9},
    {"quiz", nullptr, 13},
    {"duck drop", nullptr, 17},
};

struct Shape {
  const char* name;
  engine::Vector2 size;
};

const Shape SHAPES[] = {{"800x600", {800.0f, 600.0f}},
                        {"360x640", {360.0f, 640.0f}},
                        {"720x1280", {720.0f, 1280.0f}},
                        {"1280x720", {1280.0f, 720.0f}},
                        {"2560x1080", {2560.0f, 1080.0f}}};

const char* const LANGUAGES[] = {"en", "de", "fr", "es", "da"};

/// The words of `text` too short to be broken, each of which must stand whole on some line.
std::vector<std::string> ShortWords(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) {
    std::size_t letters = 0;
    for (unsigned char c : word) letters += (c & 0xC0) != 0x80;
    if (letters < engine::TextLayout::SHORTEST_SPLIT && word.find('-') == std::string::npos)
      words.push_back(word);
  }
  return words;
}

bool StandsWhole(const std::string& word, const engine::TextLayout& layout) {
  for (const std::string& line : layout.lines) {
    std::istringstream in(line);
    for (std::string piece; in >> piece;)
      if (piece == word) return true;
  }
  return false;
}

class ScreenSizesTest : public GameFlowTest,
                        public testing::WithParamInterface<std::tuple<int, const char*>> {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // The teachers' panel shows all of its switches only in teacher mode.
    PrefsManager::SetTeacherMode(true);
    RegisterScenes(engine_);
    ASSERT_TRUE(Locale::Use(std::get<1>(GetParam())));
  }
  void TearDown() override {
    engine::Text::SetTextScale(1.0f);
    GameFlowTest::TearDown();
  }

  const Shape& shape() const { return SHAPES[std::get<0>(GetParam())]; }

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
    for (engine::Scene* scene : engine_.loadedScenes())
      for (const auto& object : scene->objects())
        if (auto* canvas = object->GetComponent<engine::Canvas>())
          canvas->SetScreenSize(shape().size);
  }

  template <typename T, typename Visit>
  void Each(Visit visit) {
    for (engine::Scene* scene : engine_.loadedScenes())
      for (const auto& object : scene->objects())
        if (T* component = object->GetComponent<T>();
            component && component->rectTransform() && component->rectTransform()->canvas())
          visit(*object, *component);
  }

  /// Labels drawn smaller than a child reads or than at the smaller text size, or with a short
  /// word broken in two. Returns each label's pixel height.
  std::map<const engine::Text*, int> ExpectReadableTexts(
      const Screen& screen, const std::map<const engine::Text*, int>& smaller) {
    std::map<const engine::Text*, int> heights;
    Each<engine::Text>([&](engine::GameObject& object, engine::Text& text) {
      if (text.text().empty()) return;
      const engine::TextLayout& layout = text.Measure();
      heights[&text] = layout.pixelSize;
      if (Landscape() || PhoneLaidOut(screen, *text.rectTransform()->canvas())) {
        EXPECT_GE(layout.pixelSize, FloorFor(object.name()))
            << object.name() << " \"" << text.text() << "\"";
      }
      if (auto before = smaller.find(&text); before != smaller.end()) {
        EXPECT_GE(layout.pixelSize, before->second) << object.name() << " shrank at a larger size";
      }
      for (const std::string& word : ShortWords(text.text()))
        EXPECT_TRUE(StandsWhole(word, layout) || layout.cut)
            << object.name() << ": \"" << word << "\" broken in \"" << layout.Joined() << "\"";
    });
    return heights;
  }

  /// At least as large as the smallest landscape window the game is made for.
  bool Landscape() const { return shape().size.x >= 800.0f && shape().size.y >= 600.0f; }

  /// A level's HUD in a portrait window, whose canvases scale by a phone's width (the pause menu
  /// and the result card keep the landscape layout).
  bool PhoneLaidOut(const Screen& screen, const engine::Canvas& canvas) const {
    const std::string name = screen.name;
    return (name == "level" || name == "greenland level") && shape().size.y > shape().size.x &&
           canvas.portraitReference();
  }

  /// Buttons, sliders and toggles smaller than a fingertip.
  void ExpectFingerSizedTargets() {
    Each<engine::Selectable>([&](engine::GameObject& object, engine::Selectable& widget) {
      engine::Rect rect = widget.rectTransform()->screenRect();
      EXPECT_GE(rect.width, MIN_TARGET_PIXELS) << object.name();
      EXPECT_GE(rect.height, MIN_TARGET_PIXELS) << object.name();
    });
  }
};

TEST_P(ScreenSizesTest, EveryTextIsReadableAndEveryTargetFingerSized) {
  for (const Screen& screen : SCREENS) {
    Open(screen);
    std::map<const engine::Text*, int> heights;
    for (float scale : {1.0f, 1.5f}) {
      SCOPED_TRACE(
          fmt::format("{0} at {1}, text size {2} %", screen.name, shape().name, scale * 100.0f));
      engine::Text::SetTextScale(scale);
      heights = ExpectReadableTexts(screen, heights);
      ExpectFingerSizedTargets();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, ScreenSizesTest,
                         testing::Combine(testing::Range(0, int(std::size(SHAPES))),
                                          testing::ValuesIn(LANGUAGES)),
                         [](const testing::TestParamInfo<std::tuple<int, const char*>>& info) {
                           std::string shape = SHAPES[std::get<0>(info.param)].name;
                           return "s" + shape + "_" + std::get<1>(info.param);
                         });

}  // namespace
}  // namespace glacium
