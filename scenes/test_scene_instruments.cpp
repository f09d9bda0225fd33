#include "scenes/test_scene_instruments.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "instruments/instruments_panel.h"
#include "instruments/probe_marker.h"
#include "instruments/series_graph.h"
#include "locale/locale.h"
#include "scenes/menu_widgets.h"
#include "simulation/glacium_system.h"

namespace glacium {

namespace {

using engine::GameObject;
using Place = MenuWidgets::Place;

// Over the score and the timer, which the open card covers, and under the rate controls, the
// tutorial and the pause menu.
constexpr int CANVAS_ORDER = 5;
constexpr std::array<const char*, InstrumentsPanel::GRAPH_COUNT> NAMES{
    "Grounding line x", "Ice volume", "Sea level change"};
constexpr std::array<const char*, InstrumentsPanel::GRAPH_COUNT> CAPTIONS{
    "instruments.groundingLine", "instruments.iceVolume", "instruments.seaLevel"};
constexpr std::array<const char*, InstrumentsPanel::GRAPH_COUNT> SCIENCE{
    "instruments.groundingLineScience", "instruments.iceVolumeScience",
    "instruments.seaLevelScience"};
constexpr std::array<engine::Color, InstrumentsPanel::GRAPH_COUNT> LINE_COLORS{
    engine::Color{0.85f, 0.3f, 0.1f}, engine::Color{0.1f, 0.35f, 0.8f},
    engine::Color{0.1f, 0.55f, 0.35f}};

// Made after the panel on its canvas, so the needle is drawn over it.
ProbeMarker& BuildNeedle(engine::Scene& scene, GameObject& canvas, engine::Camera& camera) {
  GameObject* object = MenuWidgets::Node(scene, &canvas, "Probe Needle", Place::Fill(0));
  auto* needle = object->AddComponent<ProbeMarker>();
  needle->camera = &camera;
  object->SetActive(false);
  return *needle;
}

// Every word of the card at the size a child reads on a small window: each graph's row holds
// the child's words, the scientific name and the value a line each, beside its graph.
constexpr int WORDS_FONT = 40;
constexpr engine::Vector2 CARD_SIZE{1500, 805};
// Clear of the card's rounded rim.
constexpr float TEXT_LEFT = 80;
constexpr float ROWS_TOP = -108;
constexpr float LINE_HEIGHT = 46;
constexpr float ROW_HEIGHT = 3 * LINE_HEIGHT + 8;
constexpr float TEXT_WIDTH = 880;
constexpr engine::Vector2 GRAPH_SIZE{480, 3 * LINE_HEIGHT - 8};

engine::Text* Line(engine::Scene& scene, GameObject& card, const std::string& name,
                   const std::string& text, float y, float width, float lines = 1) {
  return MenuWidgets::Label(scene, &card, name, text, WORDS_FONT,
                            Place::Pinned({0, 1}, {TEXT_LEFT, y}, {width, lines * LINE_HEIGHT}),
                            engine::TextAlignment::MIDDLE_LEFT);
}

void BuildGraphs(engine::Scene& scene, GameObject& card, InstrumentsPanel& instruments) {
  for (int g = 0; g < InstrumentsPanel::GRAPH_COUNT; ++g) {
    const float y = ROWS_TOP - ROW_HEIGHT * float(g);
    const std::string name = NAMES[g];
    Line(scene, card, name + " Caption", Locale::Text(CAPTIONS[g]), y, TEXT_WIDTH);
    Line(scene, card, name + " Science", Locale::Text(SCIENCE[g]), y - LINE_HEIGHT, TEXT_WIDTH);
    instruments.values[g] =
        Line(scene, card, name + " Value", "-", y - 2 * LINE_HEIGHT, TEXT_WIDTH);
    GameObject* graph = MenuWidgets::Node(scene, &card, name + " Graph",
                                          Place::Pinned({1, 1}, {-40, y - 4}, GRAPH_SIZE));
    auto* line = graph->AddComponent<SeriesGraph>();
    line->SetColor(LINE_COLORS[g]);
    instruments.graphs[g] = line;
  }
}

// The probe's caption beside its slider, which grows to a finger's height on a small window
// about its middle; the reading under both.
void BuildProbe(engine::Scene& scene, GameObject& card, InstrumentsPanel& instruments) {
  const float y = ROWS_TOP - ROW_HEIGHT * float(InstrumentsPanel::GRAPH_COUNT);
  Line(scene, card, "Probe Caption", Locale::Text("instruments.probe"), y, 640, 2);
  GameObject* slider = MenuWidgets::Node(
      scene, &card, "Probe Slider",
      {{0, 1}, {0, 1}, {720, y - LINE_HEIGHT}, {CARD_SIZE.x - 780, 40}, {0, 0.5f}});
  instruments.probeSlider = slider->AddComponent<engine::Slider>();
  instruments.probeSlider->SetValue(0.5f);
  instruments.probeText =
      Line(scene, card, "Probe Reading", "", y - 2 * LINE_HEIGHT, CARD_SIZE.x - 2 * TEXT_LEFT);
}

}  // namespace

void TestSceneInstruments::Build(engine::Scene& scene, GlaciumSystem& system,
                                 engine::Camera& camera) {
  GameObject* canvas = scene.CreateGameObject("Instruments Canvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(CANVAS_ORDER);
  auto* instruments = canvas->AddComponent<InstrumentsPanel>();
  instruments->system = &system;

  // The button sits with the level's top bar, whose canvas a portrait window scales by a phone's
  // width; the wide card keeps the landscape scale.
  GameObject* buttonCanvas = scene.CreateGameObject("Instruments Button Canvas");
  auto* buttonScaler = buttonCanvas->AddComponent<engine::Canvas>();
  buttonScaler->SetSortingOrder(CANVAS_ORDER);
  buttonScaler->SetPortraitReference(true);
  // Under the pause button, clear of the rate controls, the hint card and the sheet's top; in a
  // portrait window in the top bar, left of the pause button.
  GameObject* openObject = MenuWidgets::Panel(scene, buttonCanvas, "Instruments Button",
                                              Place::Pinned({1, 1}, {-30, -200}, {150, 150}), 256);
  MenuWidgets::PortraitPlace(*openObject, Place::Pinned({1, 1}, {-124, -16}, {100, 120}));
  MenuWidgets::Picture(scene, openObject, "Icon", "art/icon_teacher.svg", Place::Fill(22), 128.0f);
  auto* open = openObject->AddComponent<engine::Button>();
  open->AddListener([panel = engine::Ref<InstrumentsPanel>(instruments)] {
    if (panel) panel->Toggle();
  });
  instruments->openButton = &open->gameObject();

  // From the top, left of the skip, pause and instruments buttons, and clear of the rate
  // controls at the bottom of a 16:9 window.
  GameObject* card = MenuWidgets::Panel(scene, canvas, "Instruments Panel",
                                        Place::Pinned({1, 1}, {-360, -30}, CARD_SIZE), 256);
  instruments->panel = card;
  MenuWidgets::Label(scene, card, "Title", Locale::Text("instruments.title"), 44,
                     Place::Pinned({0, 1}, {110, -22}, {420, 70}),
                     engine::TextAlignment::MIDDLE_LEFT);
  BuildGraphs(scene, *card, *instruments);
  BuildProbe(scene, *card, *instruments);
  instruments->probeMarker = &BuildNeedle(scene, *canvas, camera);
  engine::Button* save =
      MenuWidgets::PanelButton(scene, card, "Save Data Button", Locale::Text("instruments.save"),
                               "", Place::Pinned({1, 1}, {-30, -14}, {460, 88}), WORDS_FONT);
  save->AddListener([panel = engine::Ref<InstrumentsPanel>(instruments)] {
    if (panel) panel->SaveData();
  });
  // Between the title and the button that saves, where a child who pressed it looks.
  instruments->saveText = MenuWidgets::Label(scene, card, "Save Result", "", 36,
                                             Place::Pinned({0, 1}, {540, -10}, {460, 96}),
                                             engine::TextAlignment::MIDDLE_LEFT);
}

}  // namespace glacium
