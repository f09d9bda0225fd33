#include "scenes/map_scene.h"

#include <string>

#include "devtools/debug_adjust_stars.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "locale/locale.h"
#include "menus/escape_key.h"
#include "menus/level_button.h"
#include "menus/level_list.h"
#include "menus/map_menu.h"
#include "menus/memory_cleaner.h"
#include "menus/paged_text.h"
#include "play/active_lesson.h"
#include "play/game_manager.h"
#include "play/scene_change.h"
#include "progress/prefs_manager.h"
#include "scenes/content_problem_panel.h"
#include "scenes/main_menu_scene.h"
#include "scenes/menu_content.h"
#include "scenes/menu_widgets.h"
#include "scenes/player_name_panel.h"
#include "scenes/quiz_scene.h"
#include "scenes/scene_content.h"
#include "scenes/shop_managers.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

constexpr float BUTTON_SIDE = 120.0f;
constexpr float STAR_SIDE = 44.0f;
// 16 pixels at 800x600.
constexpr int DESCRIPTION_FONT = 40;
// The map keeps the pictures' 16:9 at the left, under the top bar; the information panel
// takes the right, 860 high on a 16:9 screen and as high as a taller window lets it be, so a
// long description has room to be read whole.
const Place MAP_AREA = Place::At({0.0f, 0.5f}, {688.0f, -50.0f}, {1344.0f, 756.0f});
const Place INFO_AREA{{1.0f, 0.0f}, {1.0f, 1.0f}, {-280.0f, -50.0f}, {528.0f, -220.0f}};
// A portrait window stacks them: the map the whole width under the top bar, the panel below.
const Place MAP_PORTRAIT{
    {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -212.0f}, {0.0f, 1080.0f}, {0.5f, 1.0f}};
const Place INFO_PORTRAIT{
    {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 40.0f}, {-80.0f, -1372.0f}, {0.5f, 0.0f}};
// From the top of the map up to the middle of the top bar.
constexpr float MAP_TO_TOP_BAR = 137.0f;

/// Go, unless the selected level is a quiz whose questions cannot be read: the player then stays
/// on the map and the problem is logged.
void PressGo(MapMenu& map) {
  // With no level selected the press goes straight to OnPressGo. For an ordinary level
  // QuestionsProblem gives an empty string without reading the questions file.
  if (map.selectedLevel) {
    std::string problem = QuizScene::QuestionsProblem(*map.selectedLevel);
    if (!problem.empty()) {
      engine::Log::Error("{0}", problem);
      return;
    }
  }
  map.OnPressGo();
}

void AddStars(engine::Scene& scene, engine::GameObject* button) {
  engine::GameObject* pressed =
      MenuWidgets::Node(scene, button, LevelButton::STARS_PATH[0], Place::Fill());
  engine::GameObject* stars = MenuWidgets::Node(
      scene, pressed, LevelButton::STARS_PATH[1],
      Place::At({0.5f, 0.0f}, {0.0f, -STAR_SIDE * 0.4f}, {3.0f * STAR_SIDE, STAR_SIDE}));
  for (int i = 0; i < 3; ++i) {
    // Slot centres fall at 22, 66 and 110 in the 132-wide row, so the stars touch without
    // overlapping. The filled star shares its slot with the empty one and starts inactive:
    // switching it on later moves nothing.
    Place slot = Place::At({0.0f, 0.5f}, {STAR_SIDE * (i + 0.5f), 0.0f}, {STAR_SIDE, STAR_SIDE});
    std::string number = std::to_string(i + 1);
    MenuWidgets::Picture(scene, stars, "Star" + number, "art/icon_star_empty.svg", slot);
    MenuWidgets::Picture(scene, stars, LevelButton::STAR_NAMES[i], "art/icon_star.svg", slot)
        ->gameObject()
        .SetActive(false);
  }
}

void AddLevelButton(engine::Scene& scene, engine::GameObject* parent, MapMenu& map,
                    const Level& level, engine::Vector2 position) {
  engine::GameObject* object =
      MenuWidgets::Node(scene, parent, "Level " + std::to_string(level.id),
                        Place::At(position, {}, {BUTTON_SIDE, BUTTON_SIDE}));
  auto* image = object->AddComponent<engine::Image>();
  image->SetSprite(engine::ArtLibrary::LoadSprite("art/level_button.svg", {1.2f, 1.2f}, 256.0f));
  // Pressed again once chosen, the level starts: Enter twice goes from the map into it. This
  // runs before the button's own action, which would choose it.
  object->AddComponent<engine::Button>()->AddListener(
      [menu = engine::Ref<MapMenu>(&map), id = level.id] {
        if (menu && menu->selectedLevel && menu->selectedLevel->id == id) PressGo(*menu);
      });
  object->AddComponent<LevelButton>()->levelID = level.id;
  // The square inside the round button, so two digits at a large text size stay in the circle.
  MenuWidgets::Label(scene, object, "Number", std::to_string(level.id), 56,
                     Place::Fill(BUTTON_SIDE * 0.1f));
  MenuWidgets::Picture(scene, object, LevelButton::LOCK_NAME, "art/icon_lock.svg",
                       Place::At({1.0f, 1.0f}, {-14.0f, -14.0f}, {60.0f, 60.0f}))
      ->gameObject()
      .SetActive(false);
  MenuWidgets::Picture(scene, object, LevelButton::GOAL_BADGE_NAME, "art/icon_goal.svg",
                       Place::At({0.0f, 1.0f}, {14.0f, -14.0f}, {56.0f, 56.0f}))
      ->gameObject()
      .SetActive(false);
  AddStars(scene, object);
}

/// One region: its map picture holding the switch to the other region and the way to its shop,
/// and its level buttons in a parent of their own.
void AddRegion(engine::Scene& scene, engine::GameObject* canvas, MapMenu& map, bool greenland,
               const MenuContent::Map& layout) {
  const char* region = greenland ? "Greenland" : "Antarctica";
  auto* view = MenuWidgets::Node(scene, canvas, std::string(region) + " View", MAP_AREA)
                   ->AddComponent<engine::Image>();
  view->SetSprite(engine::ArtLibrary::LoadSprite(
      greenland ? "art/map_greenland.svg" : "art/map_antarctica.svg", {16.0f, 9.0f}, 120.0f));
  view->SetRaycastTarget(false);
  MenuWidgets::PortraitPlace(view->gameObject(), MAP_PORTRAIT);
  engine::GameObject* buttons =
      MenuWidgets::Node(scene, canvas, std::string(region) + " Buttons", MAP_AREA);
  MenuWidgets::PortraitPlace(*buttons, MAP_PORTRAIT);
  (greenland ? map.greenlandCamView : map.antarcticaCamView) = &view->gameObject();
  (greenland ? map.greenlandButtons : map.antarcticButtons) = buttons;

  for (const MenuContent::Place& place : layout.buttons) {
    if (place.greenland != greenland) continue;
    if (const Level* level = map.GetLevelWithID(place.levelID))
      AddLevelButton(scene, buttons, map, *level, place.position);
    else
      engine::Log::Error("{0}: no level has the id {1}; its button is left out",
                         SceneContent::Path("map.json"), place.levelID);
  }

  engine::Ref<MapMenu> menu = &map;
  // Under the region's picture, so Tab goes from the levels straight on to Go.
  engine::GameObject* links = &view->gameObject();
  MenuWidgets::PanelButton(scene, links, "Switch Region",
                           Locale::Text(greenland ? "map.toAntarctica" : "map.toGreenland"),
                           "art/icon_map.svg",
                           Place::At({1.0f, 1.0f}, {-260.0f, MAP_TO_TOP_BAR}, {520.0f, 110.0f}), 44)
      ->AddListener([menu, greenland] { menu->ForceChangeToGreenlandView(!greenland); });
  std::string shop = greenland ? layout.greenlandShopScene : layout.antarcticShopScene;
  MenuWidgets::PanelButton(scene, links, "Shop", Locale::Text("map.shop"), "art/icon_shop.svg",
                           Place::At({0.0f, 0.0f}, {200.0f, 75.0f}, {360.0f, 110.0f}), 44)
      ->AddListener([menu, shop] { menu->OnOpenScene(shop); });
}

void AddInfoPanel(engine::Scene& scene, engine::GameObject* canvas, MapMenu& map) {
  engine::GameObject* panel = MenuWidgets::Panel(scene, canvas, "Level Info", INFO_AREA);
  MenuWidgets::PortraitPlace(*panel, INFO_PORTRAIT);
  map.levelImage = MenuWidgets::Picture(scene, panel, "Level Image", "art/icon_map.svg",
                                        Place::At({0.5f, 0.73f}, {}, {300.0f, 160.0f}));
  // Room for a title of two lines ("Classroom: Antarctica") above the picture.
  map.levelTitle = MenuWidgets::Label(scene, panel, "Level Title", Locale::Text("map.pickLevel"),
                                      38, {{0.0f, 0.82f}, {1.0f, 0.955f}, {}, {-70.0f, 0.0f}});
  // A page of the description with the science goal at a size a child reads, the page number
  // under it; a press on either turns the page.
  // Inset by a share of the panel's width, so they keep clear of its rim, which grows with the
  // panel, in a portrait window too.
  const Place description = Place::Span({0.06f, 0.27f}, {0.94f, 0.635f});
  const Place pageNumber = Place::Span({0.06f, 0.21f}, {0.94f, 0.27f});
  const Place pageArea = Place::Span({0.06f, 0.21f}, {0.94f, 0.635f});
  map.levelDescription =
      MenuWidgets::Label(scene, panel, "Level Description", Locale::Text("map.pickLevelHint"),
                         DESCRIPTION_FONT, description, engine::TextAlignment::UPPER_LEFT);
  auto* pages = panel->AddComponent<PagedText>();
  pages->text = map.levelDescription;
  pages->pageNumber = MenuWidgets::Label(scene, panel, "Description Page", "", DESCRIPTION_FONT,
                                         pageNumber, engine::TextAlignment::MIDDLE_RIGHT);
  map.descriptionPages = pages;
  engine::Ref<MapMenu> menu = &map;
  engine::Button* go =
      MenuWidgets::PanelButton(scene, panel, "Go", Locale::Text("map.go"), "art/icon_play.svg",
                               Place::At({0.5f, 0.0f}, {0.0f, 120.0f}, {400.0f, 150.0f}), 72);
  go->AddListener([menu] {
    if (menu) PressGo(*menu);
  });
  map.goButton = &go->gameObject();
  // After Go, so Tab still goes from the levels straight on to Go.
  engine::GameObject* turn = MenuWidgets::Node(scene, panel, "Next Page", pageArea);
  // Clear: the words show through, and the button draws no face of its own over them.
  turn->AddComponent<engine::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  turn->AddComponent<engine::Button>()->AddListener([pages = engine::Ref<PagedText>(pages)] {
    if (pages) pages->NextPage();
  });
  pages->pageButton = turn;
  turn->SetActive(false);
}

void AddTopBar(engine::Scene& scene, engine::GameObject* canvas, MapMenu& map) {
  engine::Ref<MapMenu> menu = &map;
  MenuWidgets::PanelButton(scene, canvas, "Back", Locale::Text("map.menu"), "art/icon_back.svg",
                           Place::At({0.0f, 1.0f}, {160.0f, -75.0f}, {280.0f, 110.0f}), 44)
      ->AddListener([menu] { menu->OnOpenScene(MainMenuScene::NAME); });
  engine::GameObject* total = MenuWidgets::Panel(
      scene, canvas, "Star Total", Place::At({0.0f, 1.0f}, {440.0f, -75.0f}, {240.0f, 110.0f}));
  MenuWidgets::Picture(scene, total, "Star Icon", "art/icon_star.svg",
                       Place::At({0.0f, 0.5f}, {60.0f, 4.0f}, {76.0f, 76.0f}));
  map.StarText = MenuWidgets::Label(scene, total, "Star Count", "0", 56,
                                    Place::At({1.0f, 0.5f}, {-70.0f, 4.0f}, {120.0f, 90.0f}));
}

/// The open lesson's title over the information panel, and the button that closes the lesson and
/// brings back the normal map. Hidden while no lesson is open.
void AddLessonBar(engine::Scene& scene, engine::GameObject* canvas, MapMenu& map) {
  // Above the information panel: the title on top, the button under it, each the bar's width.
  engine::GameObject* bar = MenuWidgets::Panel(
      scene, canvas, "Lesson Bar", Place::At({1.0f, 1.0f}, {-280.0f, -80.0f}, {528.0f, 150.0f}));
  map.lessonBar = bar;
  map.lessonTitle =
      MenuWidgets::Label(scene, bar, "Lesson Title", "", 32,
                         {{0.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, -6.0f}, {-40.0f, -12.0f}});
  map.lessonTitle->SetBestFitMinSize(16);
  MenuWidgets::PanelButton(scene, bar, "Close Lesson", Locale::Text("lesson.close"), "",
                           Place::At({0.5f, 0.0f}, {0.0f, 46.0f}, {508.0f, 76.0f}), 40)
      ->AddListener([] {
        ActiveLesson::Close();
        SceneChange::Leave(MapScene::NAME, "MAP MENU");
      });
}

}  // namespace

void MapScene::Build(engine::Scene& scene) {
  scene.CreateGameObject("Memory Cleaner")->AddComponent<MemoryCleaner>();
  // The live manager, kept from the last level played, tells the map which region to open on.
  scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  ShopManagers::EnsureCreated(scene);
  engine::GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.12f, 0.37f, 0.6f});

  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* map = canvas->AddComponent<MapMenu>();
  LevelList::Result list = LevelList::Load(SceneContent::root());
  for (const std::string& error : list.errors) engine::Log::Error("{0}", error);
  map->levelList = std::move(list.levels);

  std::string problem;
  MenuContent::Map layout = MenuContent::ReadMap(&problem);
  if (!problem.empty()) {
    engine::Log::Error("{0}", problem);
    ContentProblemPanel::Show(scene, MainMenuScene::NAME, Locale::Text("problem.backToMenu"));
  }
  AddRegion(scene, canvas, *map, false, layout);
  AddRegion(scene, canvas, *map, true, layout);
  AddInfoPanel(scene, canvas, *map);
  AddTopBar(scene, canvas, *map);
  AddLessonBar(scene, canvas, *map);
  // A lesson that keeps results needs the child's name before anything is played.
  PlayerNamePanel::Build(scene);
  canvas->AddComponent<EscapeKey>()->onEscape = [menu = engine::Ref<MapMenu>(map)] {
    if (menu) menu->OnOpenScene(MainMenuScene::NAME);
  };
  // The star keys are Up and Down, which move the focus ring for everyone else: only teachers
  // (whose map is open anyway) get them, so a child moving the ring never changes the stars.
  if (PrefsManager::TeacherMode())
    scene.CreateGameObject("Debug Stars")->AddComponent<DebugAdjustStars>();
}

}  // namespace glacium
