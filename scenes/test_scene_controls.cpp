#include "scenes/test_scene_controls.h"

#include <array>
#include <string>

#include "devtools/debug_view_slider_value.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "input/rate_value_label.h"
#include "input/screen_space_input.h"
#include "input/slider_input.h"
#include "input/slider_panel_visibility.h"
#include "input/snow_feedback_view.h"
#include "input/water_feedback_view.h"
#include "play/prefs_manager.h"
#include "scenes/scene_layers.h"
#include "simulation/glacium_system.h"
#include "tutorial/tutorial.h"

namespace glacium {

namespace {

// Above the level's own interface.
constexpr int CONTROLS_CANVAS_ORDER = 10;
// One control panel per rate along the bottom edge, sized for a child's thumb on a phone.
constexpr engine::Vector2 PANEL_SIZE{600, 200};
constexpr float PANEL_MARGIN = 24;
constexpr engine::Vector2 SLIDER_SIZE{400, 90};
constexpr float ICON_SIZE = 110;
constexpr int LABEL_FONT = 40;
constexpr engine::Color PANEL_COLOUR{1, 1, 1, 0.82f};
constexpr engine::Color MESSAGE_COLOUR{1, 0.98f, 0.9f, 0.95f};
constexpr engine::Color SNOW_COLOUR{1, 1, 1, 0.9f};
constexpr engine::Color WARM_WATER{0.85f, 0.38f, 0.3f, 1};

struct RateControl {
  const char* word;
  const char* icon;
  float anchorX;  // of the panel along the bottom edge
};
constexpr std::array<RateControl, 3> RATE_CONTROLS{{
    {"Snowfall", "art/icon_snowfall.svg", 0.0f},
    {"Ocean temperature", "art/icon_ocean_temperature.svg", 0.5f},
    {"Surface melt", "art/icon_surface_melt.svg", 1.0f},
}};

engine::GameObject* Widget(engine::Scene& scene, const std::string& name,
                           engine::GameObject& parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size) {
  engine::GameObject* object = scene.CreateGameObject(name);
  object->transform().SetParent(&parent.transform(), false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchors(anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

engine::Image* Picture(engine::GameObject& object, const char* art) {
  auto* image = object.AddComponent<engine::Image>();
  image->SetSprite(engine::ArtLibrary::LoadSprite(art, {1, 1}, 256));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::Text* Label(engine::GameObject& object, const std::string& words, int size,
                    engine::TextAlignment alignment) {
  auto* text = object.AddComponent<engine::Text>();
  text->SetText(words);
  text->SetFontSize(size);
  text->SetBold(true);
  text->SetAlignment(alignment);
  text->SetRaycastTarget(false);
  return text;
}

/// The slider's exact value on a tab above its panel, for a teacher who wants the numbers.
void AddExactValue(engine::Scene& scene, engine::GameObject& panel, engine::Slider& slider) {
  engine::GameObject* tab = Widget(scene, "Exact Value", panel, {1, 1}, {0, 56}, {260, 56});
  tab->AddComponent<engine::Image>()->SetColor(PANEL_COLOUR);
  auto* exact = tab->AddComponent<DebugViewSliderValue>();
  exact->slider = &slider;
  exact->text = Label(*Widget(scene, "Exact Value Text", *tab, {0.5f, 0.5f}, {}, {240, 50}), "", 30,
                      engine::TextAlignment::MIDDLE_CENTER);
}

/// One rate's panel: icon, word, slider and its value (and the exact value in teacher mode).
/// Returns the slider.
engine::Slider* RatePanel(engine::Scene& scene, engine::GameObject& canvas,
                          const RateControl& control) {
  float x = control.anchorX;
  float offset = x == 0.0f ? PANEL_MARGIN : x == 1.0f ? -PANEL_MARGIN : 0.0f;
  engine::GameObject* panel = Widget(scene, std::string(control.word) + " Control", canvas, {x, 0},
                                     {offset, PANEL_MARGIN}, PANEL_SIZE);
  panel->AddComponent<engine::Image>()->SetColor(PANEL_COLOUR);
  Picture(*Widget(scene, "Icon", *panel, {0, 0.5f}, {20, 0}, {ICON_SIZE, ICON_SIZE}), control.icon);
  Label(*Widget(scene, "Word", *panel, {0, 1}, {150, -10}, {420, 60}), control.word, LABEL_FONT,
        engine::TextAlignment::MIDDLE_LEFT);
  engine::GameObject* sliderObject =
      Widget(scene, std::string(control.word) + " Slider", *panel, {0, 0}, {150, 20}, SLIDER_SIZE);
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  auto* value =
      Widget(scene, "Value", *panel, {1, 1}, {-16, -10}, {150, 60})->AddComponent<RateValueLabel>();
  value->slider = slider;
  value->text = Label(value->gameObject(), "", LABEL_FONT, engine::TextAlignment::MIDDLE_RIGHT);
  if (PrefsManager::TeacherMode()) AddExactValue(scene, *panel, *slider);
  return slider;
}

/// The hand that points at a control, hidden until a step asks for it.
engine::GameObject* Hand(engine::Scene& scene, engine::GameObject& canvas, engine::Vector2 anchor,
                         engine::Vector2 position) {
  engine::GameObject* hand = Widget(scene, "Pointing Hand", canvas, anchor, position, {150, 150});
  Picture(*hand, "art/icon_hand_pointer.svg");
  hand->SetActive(false);
  return hand;
}

engine::ParticleSystem* Snow(engine::Scene& scene, engine::Camera& camera, const char* name,
                             float size) {
  engine::GameObject* object = scene.CreateGameObject(name);
  // Falls from just above the view and travels with the camera.
  object->transform().SetParent(&camera.gameObject().transform(), false);
  object->transform().SetLocalPosition({0, camera.orthographicSize() + 1, 0});
  auto* snow = object->AddComponent<engine::ParticleSystem>();
  snow->shape = engine::ParticleSystem::Shape::LINE;
  snow->shapeSize = {camera.orthographicSize() * 4, 0};
  snow->startSpeed = -2.5f;
  snow->startLifetime = 14;
  snow->startSize = size;
  snow->startColor = SNOW_COLOUR;
  snow->texture = engine::ArtLibrary::Load("art/snowflake.svg", 48, 48);
  snow->SetSortingLayerName(SceneLayers::SEA);
  snow->SetSortingOrder(10);
  return snow;
}

SnowFeedbackView& BuildSnow(engine::Scene& scene, GlaciumSystem& driver, engine::Camera& camera) {
  auto* view = driver.gameObject().AddComponent<SnowFeedbackView>();
  view->glaciumSystem = &driver;
  view->backgroundSnow = Snow(scene, camera, "Background Snow", 0.35f);
  view->restEmmissionRate = 3;
  view->maxEmmissionRate = 40;
  view->inputSnow = Snow(scene, camera, "Input Snow", 0.5f);
  view->inputSnow->SetEmissionRate(30);
  view->inputSnow->Stop();
  return *view;
}

WaterFeedbackView* BuildWater(GlaciumSystem& driver, engine::GameObject* sea) {
  if (!sea) return nullptr;
  auto* water = sea->AddComponent<WaterFeedbackView>();
  water->glaciumSystem = &driver;
  if (auto* sprite = sea->GetComponent<engine::SpriteRenderer>())
    water->coldColour = sprite->color();
  water->hotColour = WARM_WATER;
  water->isUsingScreenSpaceInput = TestSceneControls::useScreenSpaceInput;
  return water;
}

engine::Template MessageTemplate() {
  return engine::Template("Tutorial Message", [](engine::GameObject& object) {
    engine::Scene& scene = object.scene();
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1100, 260});
    object.AddComponent<engine::Image>()->SetColor(MESSAGE_COLOUR);
    auto* message = object.AddComponent<UITutorialMessage>();
    message->text = Label(*Widget(scene, "Text", object, {0.5f, 0.5f}, {-90, 0}, {860, 220}), "",
                          44, engine::TextAlignment::MIDDLE_CENTER);
    // The click control sits on the message, so it goes with it.
    engine::GameObject* next =
        Widget(scene, "Tutorial Next", object, {1, 0.5f}, {-30, 0}, {170, 170});
    Picture(*next, "art/icon_play.svg");
    next->AddComponent<engine::Button>()->AddListener([] {
      if (Tutorial* tutorial = Tutorial::Instance()) tutorial->OnClick();
    });
  });
}

void BuildTutorial(engine::Scene& scene, GlaciumSystem& driver, engine::GameObject& canvas,
                   const std::array<engine::Vector2, 3>& handAt) {
  // First under the canvas's own children made here, so messages draw beneath the hands.
  engine::GameObject* messages =
      Widget(scene, "Tutorial Messages", canvas, {0.5f, 0.5f}, {}, {0, 0});
  auto* tutorial = driver.gameObject().AddComponent<Tutorial>();
  tutorial->messageTemplate = MessageTemplate();
  tutorial->messageParent = messages;
  tutorial->iceChangeHand = Hand(scene, canvas, {0, 0}, handAt[0]);
  tutorial->meltRateHand = Hand(scene, canvas, {0.5f, 0}, handAt[1]);
  tutorial->surfaceMeltRateHand = Hand(scene, canvas, {1, 0}, handAt[2]);
  // Beside the pause button, which keeps the corner.
  engine::GameObject* skip =
      Widget(scene, "Skip Tutorial", canvas, {1, 1}, {-200, -30}, {140, 140});
  Picture(*skip, "art/icon_skip.svg");
  auto* button = skip->AddComponent<engine::Button>();
  engine::Ref<Tutorial> sequencer(tutorial);
  button->AddListener([sequencer] {
    if (sequencer) sequencer->SkipTutorials();
  });
  tutorial->skipButton = button;
}

}  // namespace

void TestSceneControls::Build(engine::Scene& scene, GlaciumSystem& driver, engine::Camera& camera,
                              engine::GameObject* sea) {
  engine::GameObject* canvasObject = scene.CreateGameObject("Controls Canvas");
  canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(CONTROLS_CANVAS_ORDER);
  SnowFeedbackView& snow = BuildSnow(scene, driver, camera);
  WaterFeedbackView* water = BuildWater(driver, sea);
  std::array<engine::Vector2, 3> handAt;
  if (useScreenSpaceInput) {
    auto* input = driver.gameObject().AddComponent<ScreenSpaceInput>();
    input->glaciumSystem = &driver;
    input->snowFeedbackView = &snow;
    input->waterFeedbackView = water;
    // Towards the quarters that act: top left snows, bottom right warms the ocean.
    handAt = {engine::Vector2{400, 700}, engine::Vector2{500, 250}, engine::Vector2{-400, 250}};
  } else {
    auto* sliders = driver.gameObject().AddComponent<SliderInput>();
    sliders->glaciumSystem = &driver;
    auto* visibility = canvasObject->AddComponent<SliderPanelVisibility>();
    std::array<engine::Slider*, 3> made;
    for (size_t i = 0; i < RATE_CONTROLS.size(); ++i) {
      made[i] = RatePanel(scene, *canvasObject, RATE_CONTROLS[i]);
      visibility->panels.push_back({made[i], &made[i]->transform().parent()->gameObject()});
    }
    sliders->inputVolumeRateInput = made[0];
    sliders->meltRateInput = made[1];
    sliders->surfaceMeltRateInput = made[2];
    // Just above each panel, pointing down at its slider.
    float above = PANEL_MARGIN + PANEL_SIZE.y;
    handAt = {engine::Vector2{PANEL_MARGIN + 240, above}, engine::Vector2{0, above},
              engine::Vector2{-PANEL_MARGIN - 200, above}};
  }
  BuildTutorial(scene, driver, *canvasObject, handAt);
}

}  // namespace glacium
