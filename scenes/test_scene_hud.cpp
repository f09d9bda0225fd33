#include "scenes/test_scene_hud.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "menus/disable_in_classroom_mode.h"
#include "menus/escape_key.h"
#include "menus/level_list.h"
#include "play/game_feedback_ui.h"
#include "play/game_manager.h"
#include "play/game_ui.h"
#include "play/goal_progress_label.h"
#include "presentation/science_labels.h"
#include "progress/prefs_manager.h"
#include "scenes/menu_content.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_content.h"
#include "scenes/settings_panel.h"
#include "scenes/test_scene_controls.h"
#include "scenes/test_scene_science.h"

namespace glacium {

namespace {

using engine::GameObject;
using engine::Vector2;
using Place = MenuWidgets::Place;
using UiRef = engine::Ref<GameUI>;

constexpr engine::Color PANEL_TINT{1.0f, 1.0f, 1.0f, 0.92f};
constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.55f};
constexpr float ICON_PIXELS = 128.0f;
constexpr float PANEL_PIXELS = 256.0f;
constexpr Vector2 ICON_SIZE{96, 96};
// 16 pixels at 800x600, the smallest a child reads comfortably.
constexpr int GOAL_FONT = 38;
// The result card: points and stars on the left, what the ice did on the right.
constexpr float LEFT_COLUMN_X = -470.0f;
constexpr float RIGHT_COLUMN_X = 430.0f;
constexpr float COLUMN_WIDTH = 840.0f;
// Above the rate controls and the tutorial (their canvas has order 10).
constexpr int GAME_OVER_CANVAS_ORDER = 20;
// Above everything while open; its shade takes every press meant for what lies under it.
constexpr int PAUSE_CANVAS_ORDER = 30;

/// The whole parent.
const Place FILL = Place::Fill();

/// A rounded white panel, a little see-through.
GameObject* Panel(engine::Scene& scene, GameObject& parent, const std::string& name,
                  const Place& place) {
  // The panel made by `MenuWidgets` must carry an `Image`, since the component is used here
  // without a null test.
  GameObject* panel = MenuWidgets::Panel(scene, &parent, name, place, PANEL_PIXELS);
  panel->GetComponent<engine::Image>()->SetColor(PANEL_TINT);
  return panel;
}

// Returns the image, not its object; callers that need to show or hide the icon go through
// `gameObject()`.
engine::Image* Icon(engine::Scene& scene, GameObject& parent, const std::string& name,
                    const std::string& art, const Place& place) {
  return MenuWidgets::Picture(scene, &parent, name, art, place, ICON_PIXELS);
}

/// A panel button with an icon at its left and a caption.
engine::Button* HudButton(engine::Scene& scene, GameObject& parent, const std::string& name,
                          const Place& place, const std::string& icon, const std::string& caption,
                          int captionSize = 52) {
  GameObject* object = Panel(scene, parent, name, place);
  auto* button = object->AddComponent<engine::Button>();
  Icon(scene, *object, "Icon", icon, Place::At({0.0f, 0.5f}, {70, 0}, ICON_SIZE));
  // From past the icon's right edge (at 118) to clear of the panel's rim, so a caption grown
  // with the text size never runs into either.
  MenuWidgets::Label(scene, object, "Caption", caption, captionSize,
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {53, 0}, {-154, 0}});
  return button;
}

// A captioned switch on a bare node, without the panel background a `HudButton` has. The caller
// adds the listener and, where needed, the starting state.
engine::Toggle* HudToggle(engine::Scene& scene, GameObject& parent, const std::string& name,
                          const Place& place, const std::string& caption) {
  GameObject* object = MenuWidgets::Node(scene, &parent, name, place);
  auto* toggle = object->AddComponent<engine::Toggle>();
  MenuWidgets::Label(scene, object, "Caption", caption, 52,
                     {{0.0f, 0.0f}, {1.0f, 1.0f}, {60, 0}, {-120, 0}},
                     engine::TextAlignment::MIDDLE_LEFT);
  return toggle;
}

void BuildTopBar(engine::Scene& scene, GameObject& canvas, GameUI& gameUI,
                 GameFeedbackUI& feedback) {
  // Classroom levels have no creatures and no clock: no score and no timer either.
  GameObject* score =
      Panel(scene, canvas, "Score Panel", Place::Pinned({0, 1}, {30, -30}, {520, 130}));
  MenuWidgets::PortraitPlace(*score, Place::Pinned({0, 1}, {16, -16}, {320, 120}));
  Icon(scene, *score, "Coin Icon", "art/icon_coin.svg", Place::At({0, 0.5f}, {75, 4}, ICON_SIZE));
  GameObject* greenlandCoin = &Icon(scene, *score, "Greenland Coin Icon", "art/coin_greenland.svg",
                                    Place::At({0, 0.5f}, {75, 4}, ICON_SIZE))
                                   ->gameObject();
  greenlandCoin->SetActive(false);
  gameUI.greenlandCollectableImage = greenlandCoin;
  score->AddComponent<DisableInClassroomMode>();
  // Clear of the coin on the left and of the panel's rim on the right.
  feedback.ScoreLabel = MenuWidgets::Label(scene, score, "Score", Locale::Format("hud.score", 0),
                                           60, {{0, 0}, {1, 1}, {50, 4}, {-160, 0}});
  MenuWidgets::PortraitPlace(feedback.ScoreLabel->gameObject(),
                             {{0, 0}, {1, 1}, {50, 2}, {-110, 0}});

  GameObject* clock =
      Panel(scene, canvas, "Timer Panel", Place::Pinned({0.5f, 1}, {0, -30}, {280, 150}));
  // Between the score and the skip, instruments and pause buttons at the right.
  MenuWidgets::PortraitPlace(*clock, Place::Pinned({0, 1}, {346, -16}, {120, 120}));
  gameUI.timer =
      MenuWidgets::Label(scene, clock, "Timer", "62", 96, {{0, 0}, {1, 1}, {0, 4}, {0, 0}});
  clock->AddComponent<DisableInClassroomMode>();
}

/// The goal line just above the rate controls, clear of the tutorial messages at the top.
void BuildGoalLine(engine::Scene& scene, GameObject& canvas) {
  GameObject* panel =
      Panel(scene, canvas, "Goal Panel", Place::Pinned({0.5f, 0}, {0, 256}, {1380, 250}));
  // In a portrait window: in the sky under the top bar, the whole width, so the
  // ice between it and the stacked rate controls stays in view.
  MenuWidgets::PortraitPlace(*panel, {{0, 1}, {1, 1}, {16, -146}, {-32, 212}, {0, 1}});
  auto* line = canvas.AddComponent<GoalProgressLabel>();
  line->panel = panel;
  // Room for five lines of a long goal (German, French) that stay large enough to read on a
  // small window, rather than shrinking.
  line->label = MenuWidgets::Label(scene, panel, "Goal", "", GOAL_FONT,
                                   {{0, 0}, {1, 1}, {0, 0}, {-100, -16}});
  line->label->SetBestFitMinSize(GOAL_FONT);
  // Clear of the panel's rim in the shorter portrait panel.
  MenuWidgets::PortraitPlace(line->label->gameObject(), {{0, 0}, {1, 1}, {0, 2}, {-36, -24}});
  panel->SetActive(false);
}

GameObject* BuildPauseMenu(engine::Scene& scene, GameObject& canvas, GameUI& gameUI) {
  UiRef ui(&gameUI);
  GameObject* menu = MenuWidgets::Node(scene, &canvas, "Pause Menu", FILL);
  menu->AddComponent<engine::Image>()->SetColor(SHADE);
  GameObject* card =
      Panel(scene, *menu, "Pause Card", Place::At({0.5f, 0.5f}, {0, 0}, {1000, 1020}));
  MenuWidgets::Label(scene, card, "Title", Locale::Text("pause.title"), 80,
                     Place::At({0.5f, 1}, {0, -90}, {800, 110}));

  GameObject* volumeRow =
      MenuWidgets::Node(scene, card, "Volume", Place::At({0.5f, 1}, {0, -220}, {760, 100}));
  Icon(scene, *volumeRow, "Icon", "art/icon_volume.svg", Place::At({0, 0.5f}, {50, 0}, ICON_SIZE));
  GameObject* slider =
      MenuWidgets::Node(scene, volumeRow, "Volume Slider", {{0, 0}, {1, 1}, {70, 0}, {-160, -20}});
  gameUI.volumeSlider = slider->AddComponent<engine::Slider>();
  gameUI.volumeSlider->AddListener([ui](float) {
    if (ui && ui->volumeSlider) ui->OnSetVolume(*ui->volumeSlider);
  });
  gameUI.volumeSlider->AddEndListener([](float) { PrefsManager::Save(); });

  gameUI.playMusicToggle =
      HudToggle(scene, *card, "Music Toggle", Place::At({0.5f, 1}, {0, -340}, {760, 100}),
                Locale::Text("pause.music"));
  gameUI.playMusicToggle->AddListener([ui](bool) {
    if (ui && ui->playMusicToggle) ui->OnSetPlayMusic(*ui->playMusicToggle);
  });
  HudToggle(scene, *card, "Teacher Toggle", Place::At({0.5f, 1}, {0, -460}, {760, 100}),
            Locale::Text("pause.teacherMode"))
      ->AddListener([ui](bool on) {
        if (ui) ui->OnToggleTeacherMode(on);
      });

  // The names of the parts of the picture and the grounding-line flag; the names set the
  // switch at their start to whether they show.
  engine::Toggle* labels =
      HudToggle(scene, *card, "Labels Toggle", Place::At({0.5f, 1}, {0, -580}, {760, 100}),
                Locale::Text("pause.labels"));
  labels->AddListener([](bool on) {
    GameObject* object = GameObject::Find(TestSceneScience::LABELS_OBJECT);
    if (auto* science = object ? object->GetComponent<ScienceLabels>() : nullptr)
      science->SetLabelsOn(on);
  });

  MenuWidgets::Default(HudButton(scene, *card, "Resume Button",
                                 Place::At({0.5f, 0}, {-235, 320}, {460, 130}), "art/icon_play.svg",
                                 Locale::Text("pause.resume")))
      ->AddListener([ui, menu = engine::Ref<GameObject>(menu)] {
        if (menu) menu->SetActive(false);
        if (ui) ui->OnToggleMenu(false);
      });
  HudButton(scene, *card, "Map Button", Place::At({0.5f, 0}, {-235, 150}, {460, 130}),
            "art/icon_map.svg", Locale::Text("pause.map"))
      ->AddListener([ui] {
        if (ui) ui->OnQuitToMap();
      });
  HudButton(scene, *card, "Main Menu Button", Place::At({0.5f, 0}, {235, 150}, {460, 130}),
            "art/icon_back.svg", Locale::Text("pause.menu"))
      ->AddListener([ui] {
        if (ui) ui->OnQuitToMainMenu();
      });
  // Buttons wide enough for the longest caption ("Indstillinger") beside its icon.
  SettingsPanel::Build(scene, *menu, *card, Place::At({0.5f, 0}, {235, 320}, {460, 130}), 52);
  menu->SetActive(false);
  return menu;
}

GameObject* BuildPauseButton(engine::Scene& scene, GameObject& canvas) {
  GameObject* pause =
      Panel(scene, canvas, "Pause Button", Place::Pinned({1, 1}, {-30, -30}, {150, 150}));
  MenuWidgets::PortraitPlace(*pause, Place::Pinned({1, 1}, {-16, -16}, {104, 120}));
  Icon(scene, *pause, "Icon", "art/icon_pause.svg", {{0, 0}, {1, 1}, {0, 4}, {-30, -30}});
  return pause;
}

/// Escape opens the pause menu during play and closes it again; on the result card it goes
/// back to the map.
void EscapeTogglesPause(GameObject& canvas, GameUI& gameUI, GameObject& menu) {
  // Runs at each Escape press and does nothing while any of the three objects it needs is absent.
  canvas.AddComponent<EscapeKey>()->onEscape = [ui = UiRef(&gameUI),
                                                menu = engine::Ref<GameObject>(&menu)] {
    GameManager* manager = GameManager::Instance();
    if (!ui || !menu || !manager) return;
    // Tested before the menu's state, so Escape on the result card leaves for the map and never
    // opens the pause menu over it.
    if (manager->CurrentState() == GameManager::GameState::GAMEOVER) {
      ui->OnQuitToMap();
      return;
    }
    const bool open = menu->activeSelf();
    // Opening needs the INGAME state, but closing does not: with the menu open this test is
    // skipped, so a state change while paused cannot leave Escape unable to close it.
    if (!open && manager->CurrentState() != GameManager::GameState::INGAME) return;
    menu->SetActive(!open);
    ui->OnToggleMenu(!open);
  };
}

// Makes the finished pause panel pressable. It shows the menu first and then tells `GameUI`, the
// same order the Escape handler uses.
void OpenMenuOnPress(GameObject& pause, GameUI& gameUI, GameObject& menu) {
  pause.AddComponent<engine::Button>()->AddListener(
      [ui = UiRef(&gameUI), menu = engine::Ref<GameObject>(&menu)] {
        if (menu) menu->SetActive(true);
        if (ui) ui->OnToggleMenu(true);
      });
}

/// The result card's points: the coin (either region's) and the fish down the left, one line
/// each to their right.
engine::Text* CardPoints(engine::Scene& scene, GameObject& card, GameFeedbackUI& feedback) {
  GameObject* block = MenuWidgets::Node(scene, &card, "Points",
                                        Place::At({0.5f, 1}, {LEFT_COLUMN_X, -500}, {760, 200}));
  const Place coin = Place::At({0, 1}, {60, -50}, ICON_SIZE);
  feedback.antarcticCoinIcon =
      &Icon(scene, *block, "Coin Icon", "art/icon_coin.svg", coin)->gameObject();
  feedback.greenlandCoinIcon =
      &Icon(scene, *block, "Greenland Coin Icon", "art/coin_greenland.svg", coin)->gameObject();
  feedback.greenlandCoinIcon->SetActive(false);
  Icon(scene, *block, "Fish Icon", "art/icon_fish.svg", Place::At({0, 0}, {60, 50}, ICON_SIZE));
  return MenuWidgets::Label(scene, block, "Lines", "", 52, {{0, 0}, {1, 1}, {70, 0}, {-140, 0}},
                            engine::TextAlignment::MIDDLE_LEFT);
}

/// Three star slots; the earned ones cover the empty outlines as the result comes in.
void CardStars(engine::Scene& scene, GameObject& card, GameFeedbackUI& feedback) {
  for (int i = 0; i < 3; ++i) {
    Place slot =
        Place::At({0.5f, 1}, {LEFT_COLUMN_X + (float(i) - 1.0f) * 190.0f, -250}, {170, 170});
    Icon(scene, card, "Star Slot", "art/icon_star_empty.svg", slot);
    GameObject* earned = &Icon(scene, card, "Star Earned", "art/icon_star.svg", slot)->gameObject();
    earned->SetActive(false);
    feedback.earnedStars[std::size_t(i)] = earned;
  }
}

/// The right half of the card: what the ice did, the science goal's line, the next star and the
/// levels the result opened.
void CardExplains(engine::Scene& scene, GameObject& card, GameFeedbackUI& feedback) {
  auto line = [&](const char* name, float y, float height, int size) {
    return MenuWidgets::Label(scene, &card, name, "", size,
                              Place::At({0.5f, 1}, {RIGHT_COLUMN_X, y}, {COLUMN_WIDTH, height}),
                              engine::TextAlignment::MIDDLE_LEFT);
  };
  line("Recap Title", -195, 70, 48)->SetText(Locale::Text("recap.title"));
  feedback.gameOverTextRecap = line("Recap", -365, 260, 40);
  feedback.gameOverTextGoal = line("Science Goal", -530, 60, 40);
  // A long goal sentence shrinks a little rather than running into the next line.
  feedback.gameOverTextGoal->SetBestFitMinSize(30);
  feedback.gameOverTextNextStar = line("Next Star", -600, 70, 44);
  feedback.gameOverTextOpened = line("Opened Levels", -695, 110, 40);
}

void BuildGameOverPanel(engine::Scene& scene, GameUI& gameUI, GameFeedbackUI& feedback) {
  UiRef ui(&gameUI);
  // A canvas of its own, so the panel covers the rate controls and tutorial messages as well
  // and its buttons get the presses.
  GameObject* canvas = scene.CreateGameObject("Game Over Canvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(GAME_OVER_CANVAS_ORDER);
  GameObject* panel = MenuWidgets::Node(scene, canvas, "Game Over Panel", FILL);
  panel->AddComponent<engine::Image>()->SetColor(SHADE);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  feedback.gameOverGroup = group;

  // Opaque, so nothing of the level shows through the result.
  GameObject* card =
      Panel(scene, *panel, "Game Over Card", Place::At({0.5f, 0.5f}, {0, 0}, {1820, 1000}));
  card->GetComponent<engine::Image>()->SetColor(engine::Color::White());
  MenuWidgets::Label(scene, card, "Title", Locale::Text("result.title"), 88,
                     Place::At({0.5f, 1}, {0, -95}, {1100, 120}));
  CardStars(scene, *card, feedback);
  feedback.gameOverTextRewards = MenuWidgets::Label(
      scene, card, "Stars", "", 44, Place::At({0.5f, 1}, {LEFT_COLUMN_X, -370}, {760, 60}));
  feedback.gameOverTextPoints = CardPoints(scene, *card, feedback);
  feedback.gameOverTextTotalPoints = MenuWidgets::Label(
      scene, card, "Total", "", 56, Place::At({0.5f, 1}, {LEFT_COLUMN_X, -650}, {760, 80}));
  feedback.gameOverTextBest = MenuWidgets::Label(
      scene, card, "Best", "", 40, Place::At({0.5f, 1}, {LEFT_COLUMN_X, -725}, {760, 60}));
  feedback.gameOverTextNotSaved = MenuWidgets::Label(
      scene, card, "Not Saved", "", 34, Place::At({0.5f, 1}, {LEFT_COLUMN_X, -725}, {840, 60}));
  CardExplains(scene, *card, feedback);
  HudButton(scene, *card, "Play Again Button", Place::At({0.5f, 0}, {-660, 140}, {400, 130}),
            "art/icon_play.svg", Locale::Text("result.again"))
      ->AddListener([ui] {
        if (ui) ui->OnPlayAgain();
      });
  // On to the map, where the next level waits, unless the card offers the next level itself.
  engine::Button* map = MenuWidgets::Default(
      HudButton(scene, *card, "Map Button", Place::At({0.5f, 0}, {-220, 140}, {400, 130}),
                "art/icon_map.svg", Locale::Text("result.map")));
  feedback.mapButton = &map->gameObject();
  map->AddListener([ui] {
    if (ui) ui->OnQuitToMap();
  });
  HudButton(scene, *card, "Main Menu Button", Place::At({0.5f, 0}, {220, 140}, {400, 130}),
            "art/icon_back.svg", Locale::Text("result.menu"))
      ->AddListener([ui] {
        if (ui) ui->OnQuitToMainMenu();
      });
  engine::Button* next =
      HudButton(scene, *card, "Next Level Button", Place::At({0.5f, 0}, {660, 140}, {400, 130}),
                "art/icon_play.svg", Locale::Text("result.next"), 44);
  next->AddListener([feedback = engine::Ref<GameFeedbackUI>(&feedback)] {
    if (feedback) feedback->PlayNextLevel();
  });
  feedback.nextLevelButton = &next->gameObject();
  next->gameObject().SetActive(false);
}

/// The levels in the order of the map's buttons, which the result card's Next button follows.
LevelSequence MapOrder() {
  // A broken map or level file is told by the map scene and the content check, not here.
  std::string problem;
  MenuContent::Map map = MenuContent::ReadMap(&problem);
  std::vector<Level> levels = LevelList::Load(SceneContent::root()).levels;
  std::vector<Level> ordered;
  for (const MenuContent::Place& place : map.buttons)
    for (const Level& level : levels)
      if (level.id == place.levelID) {
        ordered.push_back(level);
        break;
      }
  return LevelSequence(std::move(ordered));
}

/// A hint card at the top of the screen for classroom levels, which show neither score nor
/// timer there, clear of the rate controls along the bottom; hidden until one starts.
GameObject* ClassroomHint(engine::Scene& scene, GameObject& canvas, const char* name,
                          const std::string& text) {
  GameObject* hint = Panel(scene, canvas, name, Place::Pinned({0.5f, 1}, {0, -30}, {1300, 170}));
  // In a portrait window the whole width under the goal line, which keeps the top.
  MenuWidgets::PortraitPlace(*hint, {{0, 1}, {1, 1}, {16, -370}, {-32, 270}, {0, 1}});
  MenuWidgets::Label(scene, hint, "Text", text, 38, {{0, 0}, {1, 1}, {0, 4}, {-60, -20}});
  hint->SetActive(false);
  return hint;
}

}  // namespace

TestSceneHud::TutorialInstances TestSceneHud::Build(engine::Scene& scene) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>()->SetPortraitReference(true);
  auto* gameUI = canvas->AddComponent<GameUI>();
  auto* feedback = canvas->AddComponent<GameFeedbackUI>();
  // Later siblings draw over earlier ones: the pause menu covers everything while open.
  BuildTopBar(scene, *canvas, *gameUI, *feedback);
  GameObject* pause = BuildPauseButton(scene, *canvas);
  const bool touch = TestSceneControls::useScreenSpaceInput;
  TutorialInstances hints{ClassroomHint(scene, *canvas, "Tutorial Antarctica",
                                        Locale::Text(touch ? "hud.classroomAntarcticaTouch"
                                                           : "hud.classroomAntarctica")),
                          ClassroomHint(scene, *canvas, "Tutorial Greenland",
                                        Locale::Text(touch ? "hud.classroomGreenlandTouch"
                                                           : "hud.classroomGreenland"))};
  BuildGoalLine(scene, *canvas);
  BuildGameOverPanel(scene, *gameUI, *feedback);
  feedback->levelSequence = MapOrder();
  GameObject* pauseCanvas = scene.CreateGameObject("Pause Canvas");
  pauseCanvas->AddComponent<engine::Canvas>()->SetSortingOrder(PAUSE_CANVAS_ORDER);
  GameObject* menu = BuildPauseMenu(scene, *pauseCanvas, *gameUI);
  OpenMenuOnPress(*pause, *gameUI, *menu);
  EscapeTogglesPause(*canvas, *gameUI, *menu);
  return hints;
}

}  // namespace glacium
