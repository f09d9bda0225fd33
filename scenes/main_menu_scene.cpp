#include "scenes/main_menu_scene.h"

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
#include "scenes/menu_content.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_content.h"
#include "scenes/settings_panel.h"
#include "scenes/shop_managers.h"
#include "scenes/teachers_panel.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

std::optional<Level> LevelWithID(const std::vector<Level>& levels, int id, const char* what) {
  for (const Level& level : levels)
    if (level.id == id) return level;
  engine::Log::Error("MAIN MENU: no level has the id {0} for the {1} tutorial", id, what);
  return std::nullopt;
}

void AddTutorials(MainMenu& menu) {
  LevelList::Result list = LevelList::Load(SceneContent::root());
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
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup("Music");
  object->AddComponent<MainMenuAudio>()->audioSource = source;
}

void AddWays(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu) {
  // Made in reading order, which Tab follows: Play, then the row under it from the left.
  engine::Button* play = MenuWidgets::PanelButton(
      scene, canvas, "Play", Locale::Text("menu.play"), "art/icon_play.svg",
      Place::At({0.5f, 0.5f}, {-250.0f, 70.0f}, {560.0f, 200.0f}), 96);
  play->AddListener([menu] { menu->OnPressPlay(); });
  play->SetDefaultAction(true);
  MenuWidgets::PanelButton(scene, canvas, "Antarctica Tutorial",
                           Locale::Text("menu.learnAntarctica"), "art/penguin_classic.svg",
                           Place::At({0.5f, 0.5f}, {-470.0f, -130.0f}, {520.0f, 130.0f}), 44)
      ->AddListener([menu] { menu->OnPressAntarcticaTutorial(); });
  MenuWidgets::PanelButton(scene, canvas, "Shop", Locale::Text("menu.shop"), "art/icon_shop.svg",
                           Place::At({0.5f, 0.5f}, {0.0f, -130.0f}, {360.0f, 130.0f}))
      ->AddListener([menu] { menu->OnPressShop(); });
  MenuWidgets::PanelButton(scene, canvas, "Greenland Tutorial", Locale::Text("menu.learnGreenland"),
                           "art/seal_grey.svg",
                           Place::At({0.5f, 0.5f}, {470.0f, -130.0f}, {520.0f, 130.0f}), 44)
      ->AddListener([menu] { menu->OnPressGreenlandTutorial(); });
  engine::Button* quit =
      MenuWidgets::PanelButton(scene, canvas, "Quit", Locale::Text("menu.quit"), "",
                               Place::At({1.0f, 1.0f}, {-140.0f, -70.0f}, {240.0f, 100.0f}));
  quit->AddListener([menu] { menu->OnPressQuit(); });
  menu->quitButton = &quit->gameObject();
}

/// The current language's own name, so a child finds their language even when the menu speaks
/// another; a press moves on to the next one.
void AddLanguage(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu) {
  MenuWidgets::PanelButton(scene, canvas, "Language", Locale::Text("language.name"),
                           "art/icon_language.svg",
                           Place::At({1.0f, 1.0f}, {-200.0f, -70.0f}, {340.0f, 100.0f}), 44)
      ->AddListener([menu] { menu->OnPressLanguage(); });
}

void AddSettings(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu) {
  engine::GameObject* panel = MenuWidgets::Panel(
      scene, canvas, "Settings", Place::At({0.0f, 0.0f}, {330.0f, 190.0f}, {600.0f, 320.0f}));
  MenuWidgets::Picture(scene, panel, "Volume Icon", "art/icon_volume.svg",
                       Place::At({0.0f, 1.0f}, {70.0f, -70.0f}, {80.0f, 80.0f}));
  auto* volume = MenuWidgets::Node(scene, panel, "Volume",
                                   Place::At({0.0f, 1.0f}, {330.0f, -70.0f}, {400.0f, 60.0f}))
                     ->AddComponent<engine::Slider>();
  engine::Ref<engine::Slider> volumeRef = volume;
  volume->AddListener([menu, volumeRef](float) { menu->OnSetVolume(*volumeRef); });
  volume->AddEndListener([](float) { PrefsManager::Save(); });
  menu->volumeSlider = volume;

  auto* music = MenuWidgets::Node(scene, panel, "Music",
                                  Place::At({0.0f, 1.0f}, {300.0f, -160.0f}, {480.0f, 64.0f}))
                    ->AddComponent<engine::Toggle>();
  MenuWidgets::Label(scene, &music->gameObject(), "Music Label", Locale::Text("menu.music"), 44,
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 0.0f}, {-100.0f, 0.0f}},
                     engine::TextAlignment::MIDDLE_LEFT);
  engine::Ref<engine::Toggle> musicRef = music;
  music->AddListener([menu, musicRef](bool) { menu->OnSetPlayMusic(*musicRef); });
  menu->playMusicToggle = music;

  auto* teacher = MenuWidgets::Node(scene, panel, "Teacher Mode",
                                    Place::At({0.0f, 1.0f}, {300.0f, -240.0f}, {480.0f, 64.0f}))
                      ->AddComponent<engine::Toggle>();
  MenuWidgets::Label(scene, &teacher->gameObject(), "Teacher Mode Label",
                     Locale::Text("menu.teacherMode"), 36,
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {50.0f, 0.0f}, {-100.0f, 0.0f}},
                     engine::TextAlignment::MIDDLE_LEFT);
  teacher->AddListener([menu](bool on) { menu->OnToggleTeacherMode(on); });
  menu->teacherModeToggle = teacher;
}

void AddLinks(engine::Scene& scene, engine::GameObject* canvas, engine::Ref<MainMenu> menu) {
  MenuContent::Links links = MenuContent::ReadLinks();
  menu->aboutURL = links.about;
  MenuWidgets::PanelButton(scene, canvas, "About", Locale::Text("menu.about"), "art/icon_info.svg",
                           Place::At({1.0f, 0.0f}, {-230.0f, 285.0f}, {400.0f, 100.0f}), 44)
      ->AddListener([menu] { menu->OnPressAbout(); });
  TeachersPanel::Made teachers = TeachersPanel::Build(scene, canvas, links.teachers);

  engine::Button* privacy =
      MenuWidgets::PanelButton(scene, canvas, "Privacy", Locale::Text("menu.privacy"), "",
                               Place::At({1.0f, 0.0f}, {-230.0f, 70.0f}, {400.0f, 84.0f}), 36);
  engine::GameObject* text = MenuWidgets::Panel(
      scene, canvas, "Privacy Text", Place::At({1.0f, 0.0f}, {-810.0f, 370.0f}, {760.0f, 640.0f}));
  // Large enough for what a lesson's records hold; the longer languages fit by shrinking a little.
  MenuWidgets::Label(scene, text, "Privacy Words", Locale::Text("menu.privacyText"), 32,
                     Place::Fill(36.0f))
      ->SetBestFitMinSize(20);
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
  MenuWidgets::Label(scene, canvas, "Title", "Glacium", 150,
                     {{0.0f, 0.72f}, {1.0f, 0.95f}, {}, {0.0f, 0.0f}});
  auto* menu = canvas->AddComponent<MainMenu>();
  AddNotSaved(scene, canvas, menu);
  AddTutorials(*menu);
  AddWays(scene, canvas, menu);
  AddSettings(scene, canvas, menu);
  AddLinks(scene, canvas, menu);
  // The corner buttons come after what a child plays with, so Tab reaches Play first.
  AddLanguage(scene, canvas, menu);
  // Last, so its shade covers the whole menu.
  SettingsPanel::Build(scene, *canvas, *canvas,
                       Place::At({0.0f, 1.0f}, {200.0f, -70.0f}, {340.0f, 100.0f}), 44);
}

}  // namespace glacium
