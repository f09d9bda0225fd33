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

// With the name cards, under the level's interface, so the pause menu covers the panel.
constexpr int CANVAS_ORDER = -1;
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

void BuildGraphs(engine::Scene& scene, GameObject& card, InstrumentsPanel& instruments) {
  for (int g = 0; g < InstrumentsPanel::GRAPH_COUNT; ++g) {
    const float y = -92.0f - 120.0f * float(g);
    const std::string name = NAMES[g];
    // The child's words first, the scientific name under them.
    MenuWidgets::Label(scene, &card, name + " Caption", Locale::Text(CAPTIONS[g]), 28,
                       Place::Pinned({0, 1}, {40, y + 14}, {410, 60}),
                       engine::TextAlignment::LOWER_LEFT);
    MenuWidgets::Label(scene, &card, name + " Science", Locale::Text(SCIENCE[g]), 24,
                       Place::Pinned({0, 1}, {40, y - 46}, {410, 28}),
                       engine::TextAlignment::MIDDLE_LEFT);
    instruments.values[g] = MenuWidgets::Label(scene, &card, name + " Value", "-", 30,
                                               Place::Pinned({0, 1}, {40, y - 74}, {410, 36}),
                                               engine::TextAlignment::MIDDLE_LEFT);
    GameObject* graph = MenuWidgets::Node(scene, &card, name + " Graph",
                                          Place::Pinned({1, 1}, {-30, y + 5}, {480, 120}));
    auto* line = graph->AddComponent<SeriesGraph>();
    line->SetColor(LINE_COLORS[g]);
    instruments.graphs[g] = line;
  }
}

void BuildProbe(engine::Scene& scene, GameObject& card, InstrumentsPanel& instruments) {
  MenuWidgets::Label(scene, &card, "Probe Caption", Locale::Text("instruments.probe"), 30,
                     Place::Pinned({0, 1}, {60, -452}, {860, 34}),
                     engine::TextAlignment::MIDDLE_LEFT);
  GameObject* slider =
      MenuWidgets::Node(scene, &card, "Probe Slider", Place::Pinned({0, 1}, {50, -488}, {860, 36}));
  instruments.probeSlider = slider->AddComponent<engine::Slider>();
  instruments.probeSlider->SetValue(0.5f);
  instruments.probeText = MenuWidgets::Label(scene, &card, "Probe Reading", "", 27,
                                             Place::Pinned({0, 1}, {60, -526}, {860, 34}),
                                             engine::TextAlignment::MIDDLE_LEFT);
}

}  // namespace

void TestSceneInstruments::Build(engine::Scene& scene, GlaciumSystem& system,
                                 engine::Camera& camera) {
  GameObject* canvas = scene.CreateGameObject("Instruments Canvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(CANVAS_ORDER);
  auto* instruments = canvas->AddComponent<InstrumentsPanel>();
  instruments->system = &system;

  // Under the pause button, clear of the rate controls, the hint card and the sheet's top.
  GameObject* openObject = MenuWidgets::Panel(scene, canvas, "Instruments Button",
                                              Place::Pinned({1, 1}, {-30, -200}, {150, 150}), 256);
  MenuWidgets::Picture(scene, openObject, "Icon", "art/icon_teacher.svg", Place::Fill(22), 128.0f);
  auto* open = openObject->AddComponent<engine::Button>();
  open->AddListener([panel = engine::Ref<InstrumentsPanel>(instruments)] {
    if (panel) panel->Toggle();
  });
  instruments->openButton = &open->gameObject();

  GameObject* card = MenuWidgets::Panel(scene, canvas, "Instruments Panel",
                                        Place::Pinned({1, 1}, {-200, -190}, {960, 650}), 256);
  instruments->panel = card;
  MenuWidgets::Label(scene, card, "Title", Locale::Text("instruments.title"), 44,
                     Place::Pinned({0, 1}, {110, -22}, {480, 60}),
                     engine::TextAlignment::MIDDLE_LEFT);
  BuildGraphs(scene, *card, *instruments);
  BuildProbe(scene, *card, *instruments);
  instruments->probeMarker = &BuildNeedle(scene, *canvas, camera);
  engine::Button* save =
      MenuWidgets::PanelButton(scene, card, "Save Data Button", Locale::Text("instruments.save"),
                               "", Place::Pinned({1, 1}, {-30, -14}, {300, 72}), 34);
  save->AddListener([panel = engine::Ref<InstrumentsPanel>(instruments)] {
    if (panel) panel->SaveData();
  });
  instruments->saveText = MenuWidgets::Label(scene, card, "Save Result", "", 22,
                                             Place::Pinned({0, 0}, {60, 56}, {860, 30}),
                                             engine::TextAlignment::MIDDLE_LEFT);
}

}  // namespace glacium
