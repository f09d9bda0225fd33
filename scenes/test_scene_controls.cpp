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
#include "input/rate_keys.h"
#include "input/rate_value_label.h"
#include "input/screen_space_input.h"
#include "input/slider_input.h"
#include "input/slider_panel_visibility.h"
#include "input/snow_feedback_view.h"
#include "input/water_feedback_view.h"
#include "locale/locale.h"
#include "progress/prefs_manager.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_layers.h"
#include "simulation/glacium_system.h"
#include "tutorial/tutorial.h"

namespace glacium {

namespace {

// Above the level's own interface.
constexpr int CONTROLS_CANVAS_ORDER = 10;
// One control panel per rate along the bottom edge, sized for a child's thumb on a phone.
constexpr engine::Vector2 PANEL_SIZE{600, 224};
constexpr float PANEL_MARGIN = 24;
constexpr engine::Vector2 SLIDER_SIZE{310, 90};
constexpr float ICON_SIZE = 100;
// A portrait window stacks the panels the whole width along the bottom, snowfall lowest, under
// the ice (in units of the canvas's portrait reference screen): the word on a line of its own,
// under it the slider, whose handle grown to a finger's height on a phone still clears the word
// and the panel's bottom.
constexpr float PORTRAIT_MARGIN = 16;
constexpr float PORTRAIT_PANEL_HEIGHT = 156;
constexpr float PORTRAIT_PANEL_STEP = 162;
constexpr float PORTRAIT_ICON_SIZE = 80;
constexpr float PORTRAIT_VALUE_WIDTH = 120;
constexpr engine::Vector2 PORTRAIT_HAND_SIZE{110, 110};
constexpr float ICON_PIXELS = 256;
constexpr int LABEL_FONT = 40;
constexpr engine::Color PANEL_COLOUR{1, 1, 1, 0.82f};
constexpr engine::Color WORDS_COLOUR{0.08f, 0.12f, 0.2f};
constexpr engine::Color MESSAGE_COLOUR{1, 0.98f, 0.9f, 0.95f};
constexpr engine::Color SNOW_COLOUR{1, 1, 1, 0.9f};
constexpr engine::Color HINT_TINT{1, 1, 1, 0.45f};
// Snowfall slider change per second of a top-left hold: its whole range in about five seconds.
constexpr float TOUCH_SNOWFALL_SPEED = 4.0f;
// The quarter hints sit clear of the tutorial's message card in the middle of the top half.
constexpr engine::Vector2 SNOW_HINT_AT{0.11f, 0.68f};
constexpr engine::Vector2 OCEAN_HINT_AT{0.8f, 0.4f};
constexpr engine::Vector2 SURFACE_HINT_AT{0.89f, 0.68f};
constexpr engine::Vector2 HAND_SIZE{150, 150};
// In touch play a hand points at the hint of its quarter: from below, or for the ocean, whose
// hint is near the rate bars, from its left.
constexpr float HAND_FROM_HINT = 170;

struct RateControl {
  const char* word;  // names the panel's objects
  const char* caption;
  const char* icon;
  // Must be exactly 0, 0.5 or 1: RatePanel compares it with 0 and 1 to choose the side that gets
  // the margin.
  float anchorX;  // of the panel along the bottom edge
};
// The order is fixed: Build assigns the sliders to the simulation's inputs by index, and the
// tutorial's hands follow the same order.
constexpr std::array<RateControl, 3> RATE_CONTROLS{{
    {"Snowfall", "hud.snowfall", "art/icon_snowfall.svg", 0.0f},
    {"Ocean temperature", "hud.oceanTemperature", "art/icon_ocean_temperature.svg", 0.5f},
    {"Surface melt", "hud.surfaceMelt", "art/icon_surface_melt.svg", 1.0f},
}};

using Place = MenuWidgets::Place;

engine::Image* Icon(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                    const char* art, const Place& place) {
  return MenuWidgets::Picture(scene, &parent, name, art, place, ICON_PIXELS);
}

engine::Text* Words(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                    const std::string& words, int size, const Place& place,
                    engine::TextAlignment alignment) {
  // The colour is set after the label is made, so these words are dark enough to read on the light
  // panels and message cards.
  engine::Text* text = MenuWidgets::Label(scene, &parent, name, words, size, place, alignment);
  text->SetColor(WORDS_COLOUR);
  return text;
}

/// The slider's exact value on a tab above its panel, for a teacher who wants the numbers.
void AddExactValue(engine::Scene& scene, engine::GameObject& panel, engine::Slider& slider) {
  engine::GameObject* tab =
      MenuWidgets::Node(scene, &panel, "Exact Value", Place::Pinned({1, 1}, {0, 56}, {260, 56}));
  // A stacked panel has the next one right above it: the tab goes inside, over the slider.
  MenuWidgets::PortraitPlace(*tab, Place::Pinned({1, 1}, {-16, -2}, {200, 52}));
  tab->AddComponent<engine::Image>()->SetColor(PANEL_COLOUR);
  auto* exact = tab->AddComponent<DebugViewSliderValue>();
  exact->slider = &slider;
  exact->text = Words(scene, *tab, "Exact Value Text", "", LABEL_FONT,
                      Place::At({0.5f, 0.5f}, {}, {240, 50}), engine::TextAlignment::MIDDLE_CENTER);
}

/// One rate's panel: icon, word, slider and its value (and the exact value in teacher mode).
/// Returns the slider.
engine::Slider* RatePanel(engine::Scene& scene, engine::GameObject& canvas,
                          const RateControl& control, int stackIndex) {
  float x = control.anchorX;
  float offset = x == 0.0f ? PANEL_MARGIN : x == 1.0f ? -PANEL_MARGIN : 0.0f;
  engine::GameObject* panel =
      MenuWidgets::Node(scene, &canvas, std::string(control.word) + " Control",
                        Place::Pinned({x, 0}, {offset, PANEL_MARGIN}, PANEL_SIZE));
  MenuWidgets::PortraitPlace(
      *panel, {{0, 0},
               {1, 0},
               {PORTRAIT_MARGIN, PORTRAIT_MARGIN + PORTRAIT_PANEL_STEP * float(stackIndex)},
               {-2 * PORTRAIT_MARGIN, PORTRAIT_PANEL_HEIGHT},
               {0, 0}});
  panel->AddComponent<engine::Image>()->SetColor(PANEL_COLOUR);
  // The word has the panel's whole width above the slider, so one long word ("Meerestemperatur")
  // or two lines of a longer name stay at a size a child reads; icon, slider and value share the
  // row under it, the slider taking what the icon and the value leave. The slider grows about
  // its middle to a finger's height on a small window, still clear of a word of two lines.
  engine::Text* word =
      Words(scene, *panel, "Word", Locale::Text(control.caption), LABEL_FONT,
            {{0, 1}, {1, 1}, {24, -6}, {-48, 96}, {0, 1}}, engine::TextAlignment::MIDDLE_LEFT);
  MenuWidgets::PortraitPlace(word->gameObject(), {{0, 1}, {1, 1}, {20, -2}, {-40, 52}, {0, 1}});
  word->SetJoinLinesInPortrait(true);
  engine::Image* icon = Icon(scene, *panel, "Icon", control.icon,
                             Place::Pinned({0, 0}, {14, 18}, {ICON_SIZE, ICON_SIZE}));
  MenuWidgets::PortraitPlace(
      icon->gameObject(),
      Place::Pinned({0, 0}, {12, 12}, {PORTRAIT_ICON_SIZE, PORTRAIT_ICON_SIZE}));
  engine::GameObject* sliderObject = MenuWidgets::Node(
      scene, panel, std::string(control.word) + " Slider",
      {{0, 0}, {1, 0}, {128, 65}, {SLIDER_SIZE.x - PANEL_SIZE.x, SLIDER_SIZE.y}, {0, 0.5f}});
  const float sliderLeft = 2 * 12 + PORTRAIT_ICON_SIZE;
  MenuWidgets::PortraitPlace(*sliderObject,
                             {{0, 0},
                              {1, 0},
                              {sliderLeft, 52},
                              {-sliderLeft - PORTRAIT_VALUE_WIDTH - 24, SLIDER_SIZE.y},
                              {0, 0.5f}});
  auto* slider = sliderObject->AddComponent<engine::Slider>();
  engine::Text* text =
      Words(scene, *panel, "Value", "", LABEL_FONT, Place::Pinned({1, 0}, {-16, 20}, {136, 90}),
            engine::TextAlignment::MIDDLE_RIGHT);
  MenuWidgets::PortraitPlace(text->gameObject(),
                             Place::Pinned({1, 0}, {-16, 8}, {PORTRAIT_VALUE_WIDTH, 88}));
  auto* value = text->gameObject().AddComponent<RateValueLabel>();
  value->slider = slider;
  value->text = text;
  if (PrefsManager::TeacherMode()) AddExactValue(scene, *panel, *slider);
  return slider;
}

/// A slider the touch gestures move, shown as a bar: a finger on it counts for its quarter, so
/// it takes no drag of its own, and it keeps its colours, as it is no switched-off control.
void ShowAsBar(engine::Slider& slider) {
  slider.SetInteractable(false);
  engine::Selectable::ColorBlock colours = slider.colors();
  colours.disabled = colours.normal;
  slider.SetColors(colours);
}

/// The hand that points at a control, hidden until a step asks for it.
engine::GameObject* Hand(engine::Scene& scene, engine::GameObject& canvas, const Place& place,
                         const Place& portrait) {
  engine::GameObject* hand =
      &Icon(scene, canvas, "Pointing Hand", "art/icon_hand_pointer.svg", place)->gameObject();
  MenuWidgets::PortraitPlace(*hand, portrait);
  hand->SetActive(false);
  return hand;
}

engine::ParticleSystem* Snow(engine::Scene& scene, engine::Camera& camera, const char* name,
                             float size) {
  engine::GameObject* object = scene.CreateGameObject(name);
  // Falls from just above the view and travels with the camera.
  object->transform().SetParent(&camera.gameObject().transform(), false);
  // The orthographic size is half the view's height, so this is one unit above the top edge: 6 for
  // a size of 5. It is read once here and does not follow a later zoom.
  object->transform().SetLocalPosition({0, camera.orthographicSize() + 1, 0});
  auto* snow = object->AddComponent<engine::ParticleSystem>();
  snow->shape = engine::ParticleSystem::Shape::LINE;
  // Four half-heights make a line twice as long as the view is high, 20 units for a size of 5, so
  // that flakes fall across a wide screen.
  snow->shapeSize = {camera.orthographicSize() * 4, 0};
  // Negative, so the flakes move down. At 2.5 units a second for 14 seconds a flake travels 35
  // units, which has to be enough to cross the view before it ends.
  snow->startSpeed = -2.5f;
  snow->startLifetime = 14;
  snow->startSize = size;
  snow->startColor = SNOW_COLOUR;
  snow->texture = engine::ArtLibrary::Load("art/snowflake.svg", 48, 48);
  snow->SetSortingLayerName(SceneLayers::SEA);
  // Draws the flakes over whatever the sea's sorting layer holds at an order below 10.
  snow->SetSortingOrder(10);
  return snow;
}

// Sets up two separate snowfalls: a background one, for which the view gets a lowest and a highest
// rate, and one of larger flakes for the player's own input.
SnowFeedbackView& BuildSnow(engine::Scene& scene, GlaciumSystem& driver, engine::Camera& camera) {
  auto* view = driver.gameObject().AddComponent<SnowFeedbackView>();
  view->glaciumSystem = &driver;
  view->backgroundSnow = Snow(scene, camera, "Background Snow", 0.35f);
  view->restEmmissionRate = 3;
  view->maxEmmissionRate = 40;
  view->inputSnow = Snow(scene, camera, "Input Snow", 0.5f);
  // The rate is set in advance and the system then stopped, so none of these flakes fall until it
  // is started, and starting it needs no further setup.
  view->inputSnow->SetEmissionRate(30);
  view->inputSnow->Stop();
  return *view;
}

// The sea's tint follows the ocean melt rate, whichever way the player steers it.
void BuildWater(GlaciumSystem& driver, engine::GameObject* sea) {
  if (!sea) return;
  auto* water = sea->AddComponent<WaterFeedbackView>();
  water->glaciumSystem = &driver;
  if (auto* sprite = sea->GetComponent<engine::SpriteRenderer>())
    water->coldColour = sprite->color();
  water->hotColour = TestSceneControls::WARM_WATER;
}

engine::Template MessageTemplate() {
  return engine::Template("Tutorial Message", [](engine::GameObject& object) {
    engine::Scene& scene = object.scene();
    auto* rect = object.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1040, 210});
    // In a portrait window the whole width under the goal line, with room for five lines.
    rect->SetPortraitPlacement({{0, 1}, {1, 1}, {0.5f, 1}, {0, -372}, {-32, 260}});
    // The same rounded card as the game's other panels.
    auto* card = object.AddComponent<engine::Image>();
    card->SetSprite(engine::ArtLibrary::LoadSprite("art/button_panel.svg", {2.0f, 1.0f}, 256.0f));
    card->SetColor(MESSAGE_COLOUR);
    auto* message = object.AddComponent<UITutorialMessage>();
    message->text =
        Words(scene, object, "Text", "", 40, Place::At({0.5f, 0.5f}, {-70, 0}, {840, 180}),
              engine::TextAlignment::MIDDLE_CENTER);
    MenuWidgets::PortraitPlace(message->text->gameObject(),
                               {{0, 0}, {1, 1}, {-50, 0}, {-190, -24}});
    // The click control sits on the message, so it goes with it.
    engine::Image* next = Icon(scene, object, "Tutorial Next", "art/icon_play.svg",
                               Place::Pinned({1, 0.5f}, {-30, 0}, {140, 140}));
    MenuWidgets::PortraitPlace(next->gameObject(), Place::Pinned({1, 0.5f}, {-16, 0}, {110, 110}));
    auto* goOn = next->gameObject().AddComponent<engine::Button>();
    goOn->AddListener([] {
      if (Tutorial* tutorial = Tutorial::Instance()) tutorial->OnClick();
    });
    // Enter goes on past the message, as the arrow does.
    goOn->SetDefaultAction(true);
    message->nextControl = &next->gameObject();
  });
}

// A large sun in place of the top-right hint while a finger there warms the ice's surface.
engine::GameObject* SurfaceMeltSun(engine::Scene& scene, engine::GameObject& canvas) {
  engine::GameObject* sun = &Icon(scene, canvas, "Surface Melt Sun", "art/icon_surface_melt.svg",
                                  Place::At(SURFACE_HINT_AT, {}, {320, 320}))
                                 ->gameObject();
  sun->SetActive(false);
  return sun;
}

// Faint pictures in the quarters that act, so touch play shows what to press without words;
// returns the top-right one, which only Greenland's sheet uses.
engine::GameObject* QuarterHints(engine::Scene& scene, engine::GameObject& canvas) {
  struct Hint {
    const char* name;
    const char* art;
    engine::Vector2 at;
  };
  const Hint hints[] = {
      {"Snow Quarter Hint", "art/icon_snowfall.svg", SNOW_HINT_AT},
      {"Ocean Quarter Hint", "art/icon_ocean_temperature.svg", OCEAN_HINT_AT},
      {"Surface Melt Quarter Hint", "art/icon_surface_melt.svg", SURFACE_HINT_AT}};
  engine::Image* last = nullptr;
  for (const Hint& hint : hints) {
    last = Icon(scene, canvas, hint.name, hint.art, Place::At(hint.at, {}, {170, 170}));
    last->SetColor(HINT_TINT);
  }
  return &last->gameObject();
}

void BuildTutorial(engine::Scene& scene, GlaciumSystem& driver, engine::GameObject& canvas,
                   const std::array<Place, 3>& handAt, const std::array<Place, 3>& portraitHands) {
  // First under the canvas's own children made here, so messages draw beneath the hands.
  engine::GameObject* messages =
      MenuWidgets::Node(scene, &canvas, "Tutorial Messages", Place::At({0.5f, 0.5f}, {}, {0, 0}));
  // A portrait window spreads the message over the whole width.
  MenuWidgets::PortraitPlace(*messages, Place::Fill());
  auto* tutorial = driver.gameObject().AddComponent<Tutorial>();
  tutorial->messageTemplate = MessageTemplate();
  tutorial->messageParent = messages;
  tutorial->iceChangeHand = Hand(scene, canvas, handAt[0], portraitHands[0]);
  tutorial->meltRateHand = Hand(scene, canvas, handAt[1], portraitHands[1]);
  tutorial->surfaceMeltRateHand = Hand(scene, canvas, handAt[2], portraitHands[2]);
  // Beside the pause button, which keeps the corner.
  engine::GameObject& skip = Icon(scene, canvas, "Skip Tutorial", "art/icon_skip.svg",
                                  Place::Pinned({1, 1}, {-200, -30}, {140, 140}))
                                 ->gameObject();
  MenuWidgets::PortraitPlace(skip, Place::Pinned({1, 1}, {-228, -16}, {100, 120}));
  auto* button = skip.AddComponent<engine::Button>();
  engine::Ref<Tutorial> sequencer(tutorial);
  button->AddListener([sequencer] {
    if (sequencer) sequencer->SkipTutorials();
  });
  tutorial->skipButton = button;
}

// The sliders hold the rates in both ways of play: the mouse drags them, the touch gestures
// move them and they show as rate bars. Returns them in the driver's rate order.
std::array<engine::Slider*, 3> BuildSliders(engine::Scene& scene, GlaciumSystem& driver,
                                            engine::GameObject& canvas) {
  auto* sliders = driver.gameObject().AddComponent<SliderInput>();
  sliders->glaciumSystem = &driver;
  auto* visibility = canvas.AddComponent<SliderPanelVisibility>();
  std::array<engine::Slider*, 3> made;
  for (size_t i = 0; i < RATE_CONTROLS.size(); ++i) {
    made[i] = RatePanel(scene, canvas, RATE_CONTROLS[i], int(i));
    visibility->panels.push_back({made[i], &made[i]->transform().parent()->gameObject()});
  }
  sliders->inputVolumeRateInput = made[0];
  sliders->meltRateInput = made[1];
  sliders->surfaceMeltRateInput = made[2];
  return made;
}

}  // namespace

void TestSceneControls::Build(engine::Scene& scene, GlaciumSystem& driver, engine::Camera& camera,
                              engine::GameObject* sea) {
  engine::GameObject* canvasObject = scene.CreateGameObject("Controls Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetSortingOrder(CONTROLS_CANVAS_ORDER);
  canvas->SetPortraitReference(true);
  SnowFeedbackView& snow = BuildSnow(scene, driver, camera);
  BuildWater(driver, sea);
  std::array<engine::Slider*, 3> made = BuildSliders(scene, driver, *canvasObject);
  std::array<Place, 3> handAt;
  std::array<Place, 3> portraitHands;
  if (useScreenSpaceInput) {
    for (engine::Slider* slider : made) ShowAsBar(*slider);
    auto* input = driver.gameObject().AddComponent<ScreenSpaceInput>();
    input->glaciumSystem = &driver;
    input->inputVolumeRateSlider = made[0];
    input->meltRateSlider = made[1];
    input->surfaceMeltRateSlider = made[2];
    input->inputIncreaseSpeed = TOUCH_SNOWFALL_SPEED;
    input->snowFeedbackView = &snow;
    input->surfaceMeltFeedback = SurfaceMeltSun(scene, *canvasObject);
    input->surfaceMeltHint = QuarterHints(scene, *canvasObject);
    handAt = {Place::At(SNOW_HINT_AT, {0, -HAND_FROM_HINT}, HAND_SIZE),
              Place::At(OCEAN_HINT_AT, {-HAND_FROM_HINT, 0}, HAND_SIZE),
              Place::At(SURFACE_HINT_AT, {0, -HAND_FROM_HINT}, HAND_SIZE)};
    // The hints sit at fractions of the screen, which serve a tall one too.
    portraitHands = handAt;
  } else {
    auto* keys = canvasObject->AddComponent<RateKeys>();
    for (size_t i = 0; i < made.size(); ++i) {
      // Nothing sits above or below a rate's slider: Up and Down change the rate too.
      made[i]->SetVerticalKeys(true);
      keys->sliders[i] = made[i];
    }
    // Just above each panel, pointing down at its slider.
    float above = PANEL_MARGIN + PANEL_SIZE.y;
    handAt = {Place::Pinned({0, 0}, {PANEL_MARGIN + 240, above}, HAND_SIZE),
              Place::Pinned({0.5f, 0}, {0, above}, HAND_SIZE),
              Place::Pinned({1, 0}, {-PANEL_MARGIN - 200, above}, HAND_SIZE)};
    // Stacked, each hand stands in its own panel, over the slider.
    for (std::size_t i = 0; i < handAt.size(); ++i)
      portraitHands[i] =
          Place::Pinned({0.5f, 0}, {0, PORTRAIT_MARGIN + PORTRAIT_PANEL_STEP * float(i) + 40},
                        PORTRAIT_HAND_SIZE);
  }
  BuildTutorial(scene, driver, *canvasObject, handAt, portraitHands);
  driver.GetComponent<Tutorial>()->useTouchMessages = useScreenSpaceInput;
}

}  // namespace glacium
