#include "scenes/main_menu_scene.h"

#include <functional>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "menus/escape_key.h"
#include "menus/level_list.h"
#include "menus/main_menu.h"
#include "menus/main_menu_audio.h"
#include "menus/memory_cleaner.h"
#include "play/game_manager.h"
#include "progress/prefs_manager.h"
#include "scenes/menu_column.h"
#include "scenes/menu_content.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_content.h"
#include "scenes/settings_panel.h"
#include "scenes/shop_managers.h"
#include "scenes/teachers_panel.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

// Returns a copy of the first level with this id. A missing one is logged and gives an empty
// optional, so the menu is still built; `what` only names the tutorial in that message.
std::optional<Level> LevelWithID(const std::vector<Level>& levels, int id, const char* what) {
  for (const Level& level : levels)
    if (level.id == id) return level;
  engine::Log::Error("MAIN MENU: no level has the id {0} for the {1} tutorial", id, what);
  return std::nullopt;
}

void AddTutorials(MainMenu& menu) {
  LevelList::Result list = LevelList::Load(SceneContent::root());
  // Errors in the list do not stop the search: the levels that did load are still looked through
  // below.
  for (const std::string& error : list.errors) engine::Log::Error("{0}", error);
  MenuContent::Menus settings = MenuContent::ReadMenus();
  menu.antarcticaTutorialDetails =
      LevelWithID(list.levels, settings.antarcticaTutorialLevel, "Antarctic");
  menu.greenlandTutorialDetails =
      LevelWithID(list.levels, settings.greenlandTutorialLevel, "Greenland");
}

void AddMusic(engine::Scene& scene) {
  engine::GameObject* object = scene.CreateGameObject("Menu Music");
  auto* source = object->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::Load(MainMenuScene::MUSIC));
  source->SetLoop(true);
  // The source does not start by itself; it is handed to MainMenuAudio, which holds it from here
  // on.
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup("Music");
  object->AddComponent<MainMenuAudio>()->audioSource = source;
}

// Landscape: Play in the middle under the title, the three ways in a row under it, the sound
// and teacher settings at the bottom left and the links along the bottom right. Portrait: all
// of it stacked down the middle, the buttons as wide as the screen allows.
constexpr float LINK_HEIGHT = 130.0f;
constexpr float EDGE = 24.0f;

void AddWays(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu) {
  // Made in reading order, which Tab follows: Play, then the row under it from the left.
  engine::Button* play = MenuWidgets::PanelButton(
      scene, canvas, "Play", Locale::Text("menu.play"), "art/icon_play.svg",
      Place::At({0.5f, 0.5f}, {-250.0f, 160.0f}, {560.0f, 190.0f}), 96);
  MenuWidgets::PortraitButton(*play, Place::At({0.5f, 0.5f}, {0.0f, 520.0f}, {1400.0f, 300.0f}));
  play->AddListener([menu] { menu->OnPressPlay(); });
  play->SetDefaultAction(true);
  struct Way {
    const char* name;
    const char* text;
    const char* icon;
    float x, width;
  };
  const Way ways[] = {
      {"Antarctica Tutorial", "menu.learnAntarctica", "art/penguin_classic.svg", -470.0f, 520.0f},
      {"Shop", "menu.shop", "art/icon_shop.svg", 0.0f, 360.0f},
      {"Greenland Tutorial", "menu.learnGreenland", "art/seal_grey.svg", 470.0f, 520.0f}};
  std::function<void()> presses[] = {[menu] { menu->OnPressAntarcticaTutorial(); },
                                     [menu] { menu->OnPressShop(); },
                                     [menu] { menu->OnPressGreenlandTutorial(); }};
  for (std::size_t i = 0; i < std::size(ways); ++i) {
    const Way& way = ways[i];
    engine::Button* button =
        MenuWidgets::PanelButton(scene, canvas, way.name, Locale::Text(way.text), way.icon,
                                 Place::At({0.5f, 0.5f}, {way.x, -20.0f}, {way.width, 130.0f}), 48);
    MenuWidgets::PortraitButton(
        *button, Place::At({0.5f, 0.5f}, {0.0f, 230.0f - 250.0f * float(i)}, {1400.0f, 220.0f}));
    button->AddListener(presses[i]);
  }
  engine::Button* quit =
      MenuWidgets::PanelButton(scene, canvas, "Quit", Locale::Text("menu.quit"), "",
                               Place::At({1.0f, 1.0f}, {-140.0f, -70.0f}, {240.0f, 100.0f}));
  quit->AddListener([menu] { menu->OnPressQuit(); });
  menu->quitButton = &quit->gameObject();
}

/// The current language's own name, so a child finds their language even when the menu speaks
/// another; a press moves on to the next one.
void AddLanguage(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu) {
  engine::Button* language = MenuWidgets::PanelButton(
      scene, canvas, "Language", Locale::Text("language.name"), "art/icon_language.svg",
      Place::At({1.0f, 1.0f}, {-200.0f, -70.0f}, {340.0f, 100.0f}), 44);
  MenuWidgets::PortraitButton(*language,
                              Place::Pinned({1.0f, 1.0f}, {-EDGE, -EDGE}, {700.0f, 200.0f}));
  language->AddListener([menu] { menu->OnPressLanguage(); });
}

/// The sound and teacher switches, a column at the bottom left (the bottom of a portrait
/// screen).
/// Returns the column's height in a portrait window.
float AddSettings(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu) {
  engine::GameObject* panel = MenuWidgets::Sheet(scene, canvas, "Settings", Place::Fill());
  MenuColumn* column =
      MenuColumn::On(*panel, 36.0f, Place::Pinned({0.0f, 0.0f}, {EDGE, EDGE}, {700.0f, 0.0f}),
                     Place::Pinned({0.5f, 0.0f}, {0.0f, EDGE}, {1400.0f, 0.0f}));
  MenuColumn::Slot row = column->Next(70.0f, 240.0f);
  engine::GameObject* sound = MenuWidgets::Node(scene, panel, "Volume Row", row.place);
  MenuWidgets::PortraitPlace(*sound, row.portrait);
  MenuWidgets::Picture(scene, sound, "Volume Icon", "art/icon_volume.svg",
                       Place::Pinned({0.0f, 0.5f}, {0.0f, 0.0f}, {70.0f, 70.0f}));
  auto* volume = MenuWidgets::Node(scene, sound, "Volume",
                                   {{0.0f, 0.0f}, {1.0f, 1.0f}, {60.0f, 0.0f}, {-160.0f, -20.0f}})
                     ->AddComponent<engine::Slider>();
  engine::Ref<engine::Slider> volumeRef = volume;
  volume->AddListener([menu, volumeRef](float) { menu->OnSetVolume(*volumeRef); });
  volume->AddEndListener([](float) { PrefsManager::Save(); });
  menu->volumeSlider = volume;

  row = column->Next(80.0f, 240.0f);
  engine::Toggle* music = MenuWidgets::Switch(scene, panel, "Music", Locale::Text("menu.music"), 44,
                                              row.place, row.portrait);
  engine::Ref<engine::Toggle> musicRef = music;
  music->AddListener([menu, musicRef](bool) { menu->OnSetPlayMusic(*musicRef); });
  menu->playMusicToggle = music;

  row = column->Next(150.0f, 260.0f);
  engine::Toggle* teacher = MenuWidgets::Switch(
      scene, panel, "Teacher Mode", Locale::Text("menu.teacherMode"), 44, row.place, row.portrait);
  teacher->AddListener([menu](bool on) { menu->OnToggleTeacherMode(on); });
  menu->teacherModeToggle = teacher;
  return column->portraitHeight();
}

/// About, the teachers' panel and privacy along the bottom right, right of the settings; in a
/// portrait window in a row over them.
void AddLinks(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu,
              float portraitY) {
  MenuContent::Links links = MenuContent::ReadLinks();
  menu->aboutURL = links.about;
  struct Link {
    float right, width;
  };
  // From the right edge: privacy, the teachers' button, about.
  const Link privacyAt{EDGE, 330.0f}, teachersAt{EDGE + 330.0f + 18.0f, 450.0f},
      aboutAt{EDGE + 330.0f + 18.0f + 450.0f + 18.0f, 340.0f};
  auto place = [](const Link& link) {
    return Place::Pinned({1.0f, 0.0f}, {-link.right, EDGE}, {link.width, LINK_HEIGHT});
  };
  auto portrait = [portraitY](float x, float width) {
    return Place::Pinned({0.5f, 0.0f}, {x, portraitY}, {width, 220.0f});
  };
  engine::Button* about = MenuWidgets::PanelButton(
      scene, canvas, "About", Locale::Text("menu.about"), "art/icon_info.svg", place(aboutAt), 44);
  MenuWidgets::PortraitButton(*about, portrait(-480.0f, 440.0f));
  about->AddListener([menu] { menu->OnPressAbout(); });
  TeachersPanel::Made teachers = TeachersPanel::Build(scene, canvas, links.teachers,
                                                      place(teachersAt), portrait(0.0f, 480.0f));

  engine::Button* privacy = MenuWidgets::PanelButton(
      scene, canvas, "Privacy", Locale::Text("menu.privacy"), "", place(privacyAt), 44);
  MenuWidgets::PortraitButton(*privacy, portrait(480.0f, 440.0f));
  // Over the links it belongs to, as wide as a few words a line need.
  const float over = EDGE + LINK_HEIGHT + 18.0f;
  engine::GameObject* text = MenuWidgets::Panel(
      scene, canvas, "Privacy Text", Place::Pinned({1.0f, 0.0f}, {-EDGE, over}, {1000.0f, 640.0f}));
  MenuWidgets::PortraitPlace(
      *text, Place::Pinned({0.5f, 0.0f}, {0.0f, portraitY + 240.0f}, {1400.0f, 800.0f}));
  // Large enough for what a lesson's records hold; the longer languages fit by shrinking a little.
  MenuWidgets::Label(scene, text, "Privacy Words", Locale::Text("menu.privacyText"), 44,
                     Place::Fill(40.0f))
      ->SetBestFitMinSize(30);
  text->SetActive(false);
  menu->dataPrivacyButton = privacy;
  menu->dataPrivacyText = text;
  engine::Ref<engine::GameObject> textRef = text;
  privacy->AddListener([textRef] { textRef->SetActive(!textRef->activeSelf()); });
  // The two panels open in the same place, so one closes the other.
  engine::Ref<engine::GameObject> teachersRef = teachers.panel;
  privacy->AddListener([teachersRef] { teachersRef->SetActive(false); });
  teachers.open->AddListener([textRef] { textRef->SetActive(false); });
  // The menu is the first screen: Escape closes what is open on it, never the game. The lessons
  // page covers the teachers' panel it came from, so it closes first, alone.
  canvas->AddComponent<EscapeKey>()->onEscape =
      [textRef, teachersRef, lessonsRef = engine::Ref<engine::GameObject>(teachers.lessons)] {
        if (lessonsRef && lessonsRef->activeSelf()) {
          lessonsRef->SetActive(false);
          return;
        }
        for (const auto& open : {textRef, teachersRef})
          if (open) open->SetActive(false);
      };
}

/// Between the corner buttons along the top, hidden until the menu finds that a save failed.
void AddNotSaved(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu) {
  engine::GameObject* panel = MenuWidgets::Panel(
      scene, canvas, "Not Saved", Place::At({0.5f, 1.0f}, {0.0f, -60.0f}, {1100.0f, 80.0f}));
  MenuWidgets::PortraitPlace(*panel, Place::At({0.5f, 1.0f}, {0.0f, -330.0f}, {1800.0f, 160.0f}));
  menu->notSavedText =
      MenuWidgets::Label(scene, panel, "Not Saved Words", "", 32, Place::Fill(16.0f));
  panel->SetActive(false);
  menu->notSavedPanel = panel;
}

}  // namespace

void MainMenuScene::Build(engine::Scene& scene) {
  scene.CreateGameObject("Memory Cleaner")->AddComponent<MemoryCleaner>();
  // The live manager carries the settings in; this one stays only when none came along.
  scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  ShopManagers::EnsureCreated(scene);
  engine::GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.55f, 0.75f, 0.92f});
  AddMusic(scene);

  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* backdrop =
      MenuWidgets::Node(scene, canvas, "Backdrop", Place::Fill())->AddComponent<engine::Image>();
  backdrop->SetSprite(engine::ArtLibrary::LoadSprite("art/title_card.svg", {16.0f, 9.0f}, 120.0f));
  backdrop->SetCoverAspect(true);
  backdrop->SetRaycastTarget(false);
  engine::Text* title = MenuWidgets::Label(scene, canvas, "Title", "Glacium", 150,
                                           {{0.0f, 0.72f}, {1.0f, 0.95f}, {}, {0.0f, 0.0f}});
  MenuWidgets::PortraitPlace(title->gameObject(), Place::Span({0.0f, 0.71f}, {1.0f, 0.9f}));
  auto* menu = canvas->AddComponent<MainMenu>();
  AddNotSaved(scene, canvas, menu);
  AddTutorials(*menu);
  AddWays(scene, canvas, menu);
  // In a portrait window the links sit over the settings column, however many rows it has.
  float settingsHeight = AddSettings(scene, canvas, menu);
  AddLinks(scene, canvas, menu, EDGE + settingsHeight + 30.0f);
  // The corner buttons come after what a child plays with, so Tab reaches Play first.
  AddLanguage(scene, canvas, menu);
  // Last, so its shade covers the whole menu.
  SettingsPanel::Made settings = SettingsPanel::Build(
      scene, *canvas, *canvas, Place::Pinned({0.0f, 1.0f}, {EDGE, -EDGE}, {520.0f, 110.0f}), 44);
  MenuWidgets::PortraitButton(*settings.open,
                              Place::Pinned({0.0f, 1.0f}, {EDGE, -EDGE}, {800.0f, 200.0f}));
}

}  // namespace glacium
