/*
 * Puts the grounding-line marker and the name cards into the level scene in two steps. `Build`
 * makes the marker, the canvas, the leader lines and the hidden cards, and ties them together in
 * one `ScienceLabels` component. `KeepClearOfInterface` finds that component again by its object's
 * name and hands it the interface objects it has to know. It sees only what the scene holds at
 * that moment, so it must run after both `Build` and the making of the interface.
 */
#include "scenes/test_scene_science.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "play/game_manager.h"
#include "presentation/grounding_line_marker.h"
#include "presentation/leader_lines.h"
#include "presentation/science_labels.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_layers.h"
#include "simulation/glacium_system.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;

// Under the level's interface (order 0), so the pause menu covers the names.
constexpr int LABELS_CANVAS_ORDER = -1;
constexpr engine::Color CARD_TINT{1.0f, 1.0f, 1.0f, 0.85f};

// The marker is handed the filter of its own object, so that it can supply the mesh; none is set
// here. The reference returned is what the labels need to follow the marker.
GroundingLineMarker& BuildMarker(engine::Scene& scene, GlaciumSystem& system) {
  engine::GameObject* object = scene.CreateGameObject("Grounding Line Marker");
  auto* filter = object->AddComponent<engine::MeshFilter>();
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::ICE);
  renderer->SetSortingOrder(2);
  renderer->SetMaterial(engine::Material{nullptr, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}});
  auto* marker = object->AddComponent<GroundingLineMarker>();
  marker->system = &system;
  marker->meshFilter = filter;
  return *marker;
}

}  // namespace

void TestSceneScience::Build(engine::Scene& scene, GlaciumSystem& system, engine::Camera& camera) {
  GroundingLineMarker& marker = BuildMarker(scene, system);
  engine::GameObject* canvas = scene.CreateGameObject("Science Labels Canvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(LABELS_CANVAS_ORDER);
  auto* labels = scene.CreateGameObject(LABELS_OBJECT)->AddComponent<ScienceLabels>();
  labels->system = &system;
  labels->camera = &camera;
  labels->marker = &marker;
  // The function itself is stored, not its answer, so the labels can ask again while the level
  // runs.
  labels->offered = &GameManager::LabelsOffered;
  // Made before the cards, so the lines run under them.
  engine::GameObject* lines = MenuWidgets::Node(scene, canvas, "Leader Lines", Place::Fill(0));
  labels->leaders = lines->AddComponent<LeaderLines>();
  // One index serves the text, the locale key and the card, so `TEXTS`, `KEYS` and `cards` must
  // stay in the same order.
  for (int name = 0; name < ScienceLabels::NAME_COUNT; ++name) {
    const char* text = ScienceLabels::TEXTS[name];
    engine::GameObject* card = MenuWidgets::Panel(scene, canvas, std::string("Label ") + text,
                                                  Place::At({0.5f, 0.5f}, {0, 0}, {480, 80}), 96);
    card->GetComponent<engine::Image>()->SetColor(CARD_TINT);
    // Wide enough for the longest name ("plateforme de glace") on one line at a size a child
    // reads on a small window.
    MenuWidgets::Label(scene, card, "Text", Locale::Text(ScienceLabels::KEYS[name]), 40,
                       Place::Fill(4));
    // All cards are made on the same spot in the middle of the canvas, so they start hidden
    // instead of lying in a pile there.
    card->SetActive(false);
    labels->cards[name] = card;
  }
}

void TestSceneScience::KeepClearOfInterface(engine::Scene& scene) {
  engine::GameObject* object = scene.Find(LABELS_OBJECT);
  auto* labels = object ? object->GetComponent<ScienceLabels>() : nullptr;
  // Without the labels there is nothing to hand over, so a scene that never ran `Build` is left as
  // it is.
  if (!labels) return;
  // Value tabs sit above their rate panels as children, so each is named on its own. Hidden
  // ones are kept too: they count whenever they show.
  static constexpr std::array<const char*, 12> KEEP_CLEAR{
      "Snowfall Control",  "Ocean temperature Control", "Surface melt Control", "Exact Value",
      "Instruments Panel", "Instruments Button",        "Pause Button",         "Score Panel",
      "Timer Panel",       "Tutorial Antarctica",       "Tutorial Greenland",   "Skip Tutorial"};
  // Goes through all the objects instead of looking each name up once, so that several objects
  // sharing a name, such as the value tabs, are all collected. Each call appends to `panels`, so a
  // second call would add them again.
  for (const auto& found : scene.objects()) {
    // The whole name must match. An object renamed where it is built drops out of this list
    // without any error, and the cards may then cover it.
    const bool named =
        std::find(KEEP_CLEAR.begin(), KEEP_CLEAR.end(), found->name()) != KEEP_CLEAR.end();
    // A listed object without a `RectTransform` is passed over, as it has no rectangle to avoid.
    if (auto* rect = named ? found->GetComponent<engine::RectTransform>() : nullptr)
      labels->panels.push_back(rect);
    // The switch and the messages object go into fields of their own, not into `panels`; if a name
    // occurs twice, the last one found is kept.
    if (found->name() == "Labels Toggle") labels->toggle = found->GetComponent<engine::Toggle>();
    if (found->name() == "Tutorial Messages") labels->messages = found.get();
  }
}

}  // namespace glacium
