#include "scenes/test_scene_hud.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "play/game_feedback_ui.h"
#include "play/game_ui.h"
#include "scenes/test_scene_controls.h"

namespace glacium {

namespace {

using engine::GameObject;
using engine::Vector2;
using UiRef = engine::Ref<GameUI>;

constexpr engine::Color INK{0.11f, 0.21f, 0.34f};
constexpr engine::Color PANEL_TINT{1.0f, 1.0f, 1.0f, 0.92f};
constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.55f};
constexpr float ICON_PIXELS = 128.0f;
// Above the rate controls and the tutorial (their canvas has order 10).
constexpr int GAME_OVER_CANVAS_ORDER = 20;

/// A widget placed by one anchor point (or stretched between two) on its parent.
GameObject* Widget(engine::Scene& scene, const std::string& name, GameObject& parent,
                   Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size,
                   Vector2 pivot = {0.5f, 0.5f}) {
  GameObject* object = scene.CreateGameObject(name);
  object->transform().SetParent(&parent.transform(), false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

engine::Image* AddPicture(GameObject& object, const std::string& art) {
  auto* image = object.AddComponent<engine::Image>();
  image->SetSprite(engine::ArtLibrary::LoadSprite(art, {1.0f, 1.0f}, ICON_PIXELS));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* AddText(GameObject& object, const std::string& text, int size,
                      engine::TextAlignment alignment = engine::TextAlignment::MIDDLE_CENTER) {
  auto* label = object.AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetBold(true);
  label->SetColor(INK);
  label->SetAlignment(alignment);
  label->SetRaycastTarget(false);
  return label;
}

/// A rounded white panel filling `object`.
void AddPanel(GameObject& object) {
  auto* image = object.AddComponent<engine::Image>();
  image->SetSprite(engine::ArtLibrary::LoadSprite("art/button_panel.svg", {2.0f, 1.0f}, 256.0f));
  image->SetColor(PANEL_TINT);
}

/// A panel button with an icon at its left and a caption.
engine::Button* AddButton(engine::Scene& scene, GameObject& object, const std::string& icon,
                          const std::string& caption) {
  AddPanel(object);
  auto* button = object.AddComponent<engine::Button>();
  AddPicture(*Widget(scene, "Icon", object, {0.0f, 0.5f}, {0.0f, 0.5f}, {70, 0}, {96, 96}), icon);
  AddText(*Widget(scene, "Caption", object, {0.0f, 0.0f}, {1.0f, 1.0f}, {50, 0}, {-120, 0}),
          caption, 52);
  return button;
}

engine::Toggle* AddToggle(engine::Scene& scene, GameObject& object, const std::string& caption) {
  auto* toggle = object.AddComponent<engine::Toggle>();
  AddText(*Widget(scene, "Caption", object, {0.0f, 0.0f}, {1.0f, 1.0f}, {60, 0}, {-120, 0}),
          caption, 52, engine::TextAlignment::MIDDLE_LEFT);
  return toggle;
}

void BuildTopBar(engine::Scene& scene, GameObject& canvas, GameUI& gameUI,
                 GameFeedbackUI& feedback) {
  GameObject* score =
      Widget(scene, "Score Panel", canvas, {0, 1}, {0, 1}, {30, -30}, {520, 130}, {0, 1});
  AddPanel(*score);
  AddPicture(*Widget(scene, "Coin Icon", *score, {0, 0.5f}, {0, 0.5f}, {75, 4}, {96, 96}),
             "art/icon_coin.svg");
  GameObject* greenlandCoin =
      Widget(scene, "Greenland Coin Icon", *score, {0, 0.5f}, {0, 0.5f}, {75, 4}, {96, 96});
  AddPicture(*greenlandCoin, "art/coin_greenland.svg");
  greenlandCoin->SetActive(false);
  gameUI.greenlandCollectableImage = greenlandCoin;
  feedback.ScoreLabel =
      AddText(*Widget(scene, "Score", *score, {0, 0}, {1, 1}, {60, 4}, {-130, 0}), "Score: 00", 60);

  GameObject* clock =
      Widget(scene, "Timer Panel", canvas, {0.5f, 1}, {0.5f, 1}, {0, -30}, {280, 150}, {0.5f, 1});
  AddPanel(*clock);
  gameUI.timer = AddText(*Widget(scene, "Timer", *clock, {0, 0}, {1, 1}, {0, 4}, {0, 0}), "62", 96);
}

GameObject* BuildPauseMenu(engine::Scene& scene, GameObject& canvas, GameUI& gameUI) {
  UiRef ui(&gameUI);
  GameObject* menu = Widget(scene, "Pause Menu", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  menu->AddComponent<engine::Image>()->SetColor(SHADE);
  GameObject* card =
      Widget(scene, "Pause Card", *menu, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 900});
  AddPanel(*card);
  AddText(*Widget(scene, "Title", *card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {800, 110}), "Paused", 80);

  GameObject* volumeRow =
      Widget(scene, "Volume", *card, {0.5f, 1}, {0.5f, 1}, {0, -220}, {760, 100});
  AddPicture(*Widget(scene, "Icon", *volumeRow, {0, 0.5f}, {0, 0.5f}, {50, 0}, {96, 96}),
             "art/icon_volume.svg");
  GameObject* slider =
      Widget(scene, "Volume Slider", *volumeRow, {0, 0}, {1, 1}, {70, 0}, {-160, -20});
  gameUI.volumeSlider = slider->AddComponent<engine::Slider>();
  gameUI.volumeSlider->AddListener([ui](float) {
    if (ui && ui->volumeSlider) ui->OnSetVolume(*ui->volumeSlider);
  });

  gameUI.playMusicToggle = AddToggle(
      scene, *Widget(scene, "Music Toggle", *card, {0.5f, 1}, {0.5f, 1}, {0, -340}, {760, 100}),
      "Music");
  gameUI.playMusicToggle->AddListener([ui](bool) {
    if (ui && ui->playMusicToggle) ui->OnSetPlayMusic(*ui->playMusicToggle);
  });
  AddToggle(scene,
            *Widget(scene, "Teacher Toggle", *card, {0.5f, 1}, {0.5f, 1}, {0, -460}, {760, 100}),
            "Teacher mode")
      ->AddListener([ui](bool on) {
        if (ui) ui->OnToggleTeacherMode(on);
      });

  AddButton(scene,
            *Widget(scene, "Resume Button", *card, {0.5f, 0}, {0.5f, 0}, {0, 320}, {620, 130}),
            "art/icon_play.svg", "Resume")
      ->AddListener([ui, menu = engine::Ref<GameObject>(menu)] {
        if (menu) menu->SetActive(false);
        if (ui) ui->OnToggleMenu(false);
      });
  AddButton(scene,
            *Widget(scene, "Map Button", *card, {0.5f, 0}, {0.5f, 0}, {-160, 150}, {380, 130}),
            "art/icon_map.svg", "Map")
      ->AddListener([ui] {
        if (ui) ui->OnQuitToMap();
      });
  AddButton(scene,
            *Widget(scene, "Main Menu Button", *card, {0.5f, 0}, {0.5f, 0}, {230, 150}, {380, 130}),
            "art/icon_back.svg", "Menu")
      ->AddListener([ui] {
        if (ui) ui->OnQuitToMainMenu();
      });
  menu->SetActive(false);
  return menu;
}

GameObject* BuildPauseButton(engine::Scene& scene, GameObject& canvas) {
  GameObject* pause =
      Widget(scene, "Pause Button", canvas, {1, 1}, {1, 1}, {-30, -30}, {150, 150}, {1, 1});
  AddPanel(*pause);
  AddPicture(*Widget(scene, "Icon", *pause, {0, 0}, {1, 1}, {0, 4}, {-30, -30}),
             "art/icon_pause.svg");
  return pause;
}

void OpenMenuOnPress(GameObject& pause, GameUI& gameUI, GameObject& menu) {
  pause.AddComponent<engine::Button>()->AddListener(
      [ui = UiRef(&gameUI), menu = engine::Ref<GameObject>(&menu)] {
        if (menu) menu->SetActive(true);
        if (ui) ui->OnToggleMenu(true);
      });
}

/// One "= n" line block with its icons down the left.
engine::Text* IconLines(engine::Scene& scene, GameObject& card, const char* name, float y,
                        const char* firstIcon, const char* secondIcon) {
  GameObject* block = Widget(scene, name, card, {0.5f, 1}, {0.5f, 1}, {0, y}, {560, 220});
  AddPicture(*Widget(scene, "First Icon", *block, {0, 1}, {0, 1}, {60, -55}, {96, 96}), firstIcon);
  AddPicture(*Widget(scene, "Second Icon", *block, {0, 0}, {0, 0}, {60, 55}, {96, 96}), secondIcon);
  return AddText(*Widget(scene, "Lines", *block, {0, 0}, {1, 1}, {70, 0}, {-140, 0}), "", 60,
                 engine::TextAlignment::MIDDLE_LEFT);
}

void BuildGameOverPanel(engine::Scene& scene, GameUI& gameUI, GameFeedbackUI& feedback) {
  UiRef ui(&gameUI);
  // A canvas of its own, so the panel covers the rate controls and tutorial messages as well
  // and its buttons get the presses.
  GameObject* canvas = scene.CreateGameObject("Game Over Canvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(GAME_OVER_CANVAS_ORDER);
  GameObject* panel = Widget(scene, "Game Over Panel", *canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  panel->AddComponent<engine::Image>()->SetColor(SHADE);
  auto* group = panel->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  feedback.gameOverGroup = group;

  GameObject* card =
      Widget(scene, "Game Over Card", *panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1300, 960});
  AddPanel(*card);
  AddText(*Widget(scene, "Title", *card, {0.5f, 1}, {0.5f, 1}, {0, -90}, {1100, 120}), "Time's up!",
          88);
  feedback.gameOverTextPoints =
      IconLines(scene, *card, "Points", -290, "art/icon_coin.svg", "art/icon_fish.svg");
  feedback.gameOverTextTotalPoints =
      AddText(*Widget(scene, "Total", *card, {0.5f, 1}, {0.5f, 1}, {0, -460}, {1100, 90}), "", 56);
  feedback.gameOverTextRewards =
      IconLines(scene, *card, "Rewards", -630, "art/icon_star.svg", "art/icon_coin.svg");
  AddButton(scene,
            *Widget(scene, "Map Button", *card, {0.5f, 0}, {0.5f, 0}, {-250, 110}, {440, 130}),
            "art/icon_map.svg", "Map")
      ->AddListener([ui] {
        if (ui) ui->OnQuitToMap();
      });
  AddButton(scene,
            *Widget(scene, "Main Menu Button", *card, {0.5f, 0}, {0.5f, 0}, {250, 110}, {440, 130}),
            "art/icon_back.svg", "Menu")
      ->AddListener([ui] {
        if (ui) ui->OnQuitToMainMenu();
      });
}

/// A hint card at the top of the screen for classroom levels, clear of the rate controls along
/// the bottom; hidden until one starts.
GameObject* ClassroomHint(engine::Scene& scene, GameObject& canvas, const char* name,
                          const std::string& text) {
  GameObject* hint =
      Widget(scene, name, canvas, {0.5f, 1}, {0.5f, 1}, {0, -30}, {1300, 170}, {0.5f, 1});
  AddPanel(*hint);
  AddText(*Widget(scene, "Text", *hint, {0, 0}, {1, 1}, {0, 4}, {-60, -20}), text, 44);
  hint->SetActive(false);
  return hint;
}

}  // namespace

TestSceneHud::TutorialInstances TestSceneHud::Build(engine::Scene& scene) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* gameUI = canvas->AddComponent<GameUI>();
  auto* feedback = canvas->AddComponent<GameFeedbackUI>();
  // Later siblings draw over earlier ones: the pause menu covers everything while open.
  BuildTopBar(scene, *canvas, *gameUI, *feedback);
  GameObject* pause = BuildPauseButton(scene, *canvas);
  const bool touch = TestSceneControls::useScreenSpaceInput;
  TutorialInstances hints{
      ClassroomHint(scene, *canvas, "Tutorial Antarctica",
                    touch ? "Hold the top left of the screen to make it snow;\n"
                            "drag up and left from the bottom right to warm the ocean."
                          : "Make it snow and warm the ocean with the controls below.\n"
                            "Where does the ice start to float?"),
      ClassroomHint(scene, *canvas, "Tutorial Greenland",
                    touch ? "Top left: snow. Drag up from the bottom right: warm sea.\n"
                            "Hold the top right: the sun melts the ice from above."
                          : "Snow, warm sea and summer sun: try the three controls below.\n"
                            "Which one makes the ice shrink fastest?")};
  BuildGameOverPanel(scene, *gameUI, *feedback);
  OpenMenuOnPress(*pause, *gameUI, *BuildPauseMenu(scene, *canvas, *gameUI));
  return hints;
}

}  // namespace glacium
