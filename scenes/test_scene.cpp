#include "scenes/test_scene.h"

#include <cstdint>
#include <optional>

#include "creatures/creature_director.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "input/water_feedback_view.h"
#include "locale/locale.h"
#include "play/game_manager.h"
#include "play/glacium_resources.h"
#include "presentation/berg_view.h"
#include "presentation/camera_controller.h"
#include "presentation/contrast_switch.h"
#include "presentation/curve_to_sprite.h"
#include "presentation/glacium_view.h"
#include "presentation/goal_mark.h"
#include "presentation/ice_texture.h"
#include "presentation/meltwater_view.h"
#include "presentation/parallax_layer.h"
#include "presentation/parallax_option.h"
#include "presentation/sheet_front_view.h"
#include "presentation/sheet_outline_view.h"
#include "presentation/view_filling_sprite.h"
#include "scenes/content_problem_panel.h"
#include "scenes/map_scene.h"
#include "scenes/scene_content.h"
#include "scenes/scene_layers.h"
#include "scenes/scene_narrator.h"
#include "scenes/templates.h"
#include "scenes/test_scene_controls.h"
#include "scenes/test_scene_hud.h"
#include "scenes/test_scene_instruments.h"
#include "scenes/test_scene_layout_file.h"
#include "scenes/test_scene_science.h"
#include "simulation/glacium_system.h"
#include "simulation/height_lookup.h"
#include "tutorial/tutorial.h"

namespace glacium {

namespace {

// The high-contrast look: a deep sea, a mid-brown bed and light ice keep water, rock and ice
// apart by lightness alone, with black outlines between them.
constexpr engine::Color CONTRAST_SEA{0.04f, 0.16f, 0.45f, 1.0f};
constexpr engine::Color CONTRAST_WARM_SEA{0.0f, 0.45f, 0.4f, 1.0f};
constexpr engine::Color CONTRAST_BED{0.72f, 0.52f, 0.3f, 1.0f};

std::optional<TestSceneLayout> ReadLayout() {
  TestSceneLayoutFile::Result read =
      TestSceneLayoutFile::Read(SceneContent::Path(TestScene::LAYOUT_FILE));
  if (!read.layout) engine::Log::Error("{0}", read.error);
  return std::move(read.layout);
}

engine::Camera& BuildCamera(engine::Scene& scene, const TestSceneLayout& layout) {
  engine::GameObject* object = scene.CreateGameObject("Main Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(layout.orthographicSize);
  camera->SetBackgroundColor(layout.backgroundColor);
  object->AddComponent<ParallaxOption>();
  // Frames the right end at once and pans to the left framing when play begins.
  auto* controller = object->AddComponent<CameraController>();
  controller->bottomLeftPosition = layout.bottomLeftPosition;
  controller->bottomRightPosition = layout.bottomRightPosition;
  controller->minViewWidth = layout.minViewWidth;
  controller->maxViewWidth = layout.maxViewWidth;
  controller->topClearance = layout.topClearance;
  return *camera;
}

void BuildSky(engine::Scene& scene, const TestSceneLayout& layout, engine::Camera& camera) {
  engine::GameObject* sky = scene.CreateGameObject("Sky");
  sky->transform().SetParent(&camera.gameObject().transform(), false);
  layout.sky.ApplyTo(*sky, SceneLayers::SKY);
  auto* fill = sky->AddComponent<ViewFillingSprite>();
  fill->art = layout.sky.art;
  fill->size = layout.sky.size;
  fill->pixelsPerUnit = layout.sky.pixelsPerUnit;
  fill->pivot = layout.sky.pivot;
}

void BuildScenery(engine::Scene& scene, const TestSceneLayout& layout) {
  for (const SpriteLayer& layer : layout.parallaxLayers) {
    engine::GameObject* object = scene.CreateGameObject(layer.name);
    layer.ApplyTo(*object, SceneLayers::BACKGROUND);
    auto* parallax = object->AddComponent<ParallaxLayer>();
    parallax->speedX = layer.speedX;
    parallax->speedY = layer.speedY;
  }
  // Named for the water colour that tints it as the ocean warms.
  layout.sea.ApplyTo(*scene.CreateGameObject("Sea Water"), SceneLayers::SEA);
}

CurveToSprite& BuildBedrock(engine::Scene& scene, const TestSceneLayout& layout) {
  engine::GameObject* object = scene.CreateGameObject("Bedrock");
  auto* renderer = object->AddComponent<engine::SpriteRenderer>();
  renderer->SetColor(layout.bedrockColor);
  renderer->SetSortingLayerName(SceneLayers::TERRAIN);
  auto* bedrock = object->AddComponent<CurveToSprite>();
  bedrock->renderer = engine::Ref<engine::SpriteRenderer>(renderer);
  bedrock->curve = layout.bedrockCurve;
  return *bedrock;
}

/// The calved bergs, each of its own outline, drawn over the sheet's mesh.
void AddBergView(engine::Scene& scene, engine::GameObject& parent, GlaciumSystem& system) {
  engine::GameObject* bergs = scene.CreateGameObject("Icebergs");
  bergs->transform().SetParent(&parent.transform(), false);
  auto* filter = bergs->AddComponent<engine::MeshFilter>();
  auto* renderer = bergs->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::ICE);
  renderer->SetSortingOrder(1);
  renderer->SetMaterial(engine::Material{nullptr, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}});
  auto* view = bergs->AddComponent<BergView>();
  view->meshFilter = filter;
  system.glaciumViews.push_back(engine::Ref<IceSheetView>(view));
}

/// Water on the melting surface of a Greenland sheet, drawn over the ice.
void AddMeltwaterView(engine::Scene& scene, engine::GameObject& parent, GlaciumSystem& system) {
  engine::GameObject* water = scene.CreateGameObject("Meltwater");
  water->transform().SetParent(&parent.transform(), false);
  auto* filter = water->AddComponent<engine::MeshFilter>();
  auto* renderer = water->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::ICE);
  renderer->SetSortingOrder(2);
  renderer->SetMaterial(engine::Material{nullptr, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}});
  auto* view = water->AddComponent<MeltwaterView>();
  view->meshFilter = filter;
  view->glaciumSystem = &system;
  system.glaciumViews.push_back(engine::Ref<IceSheetView>(view));
}

/// The high-contrast outlines of the ice, the bed and the open sea, drawn over the ice.
void AddOutlineView(engine::Scene& scene, engine::GameObject& parent, GlaciumSystem& system) {
  engine::GameObject* outlines = scene.CreateGameObject("Contrast Outlines");
  outlines->transform().SetParent(&parent.transform(), false);
  auto* filter = outlines->AddComponent<engine::MeshFilter>();
  auto* renderer = outlines->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::ICE);
  renderer->SetSortingOrder(2);
  renderer->SetMaterial(engine::Material{nullptr, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}});
  auto* view = outlines->AddComponent<SheetOutlineView>();
  view->meshFilter = filter;
  system.glaciumViews.push_back(engine::Ref<IceSheetView>(view));
}

/// What changes with the high-contrast look: the ice's, the sea's and the bed's colours, and the
/// outlines, redrawn at once so they show in a paused level too.
void FollowContrast(engine::Scene& scene, engine::MeshRenderer& ice, engine::GameObject& bed,
                    GlaciumSystem& system, const TestSceneLayout& layout) {
  auto* follow = scene.CreateGameObject("Contrast Switch")->AddComponent<ContrastSwitch>();
  engine::Ref<GlaciumSystem> systemRef = &system;
  engine::Ref<SheetOutlineView> outlines =
      system.gameObject().GetComponentInChildren<SheetOutlineView>();
  follow->Follow([systemRef, outlines](bool) {
    if (systemRef && outlines)
      outlines->UpdateView(systemRef->iceBlocks, HeightLookup(systemRef->bedrockCurve));
  });
  engine::Ref<engine::MeshRenderer> iceRef = &ice;
  follow->Follow([iceRef](bool high) {
    if (!iceRef) return;
    engine::Material material = iceRef->material();
    material.texture = IceTexture::Create(high);
    iceRef->SetMaterial(material);
  });
  engine::Ref<engine::SpriteRenderer> bedRef = bed.GetComponent<engine::SpriteRenderer>();
  follow->Follow([bedRef, normal = layout.bedrockColor](bool high) {
    if (bedRef) bedRef->SetColor(high ? CONTRAST_BED : normal);
  });
  engine::Ref<engine::GameObject> sea = scene.Find("Sea Water");
  follow->Follow([sea, cold = layout.sea.color](bool high) {
    if (!sea) return;
    auto* water = sea->GetComponent<WaterFeedbackView>();
    if (!water) return;
    water->coldColour = high ? CONTRAST_SEA : cold;
    water->hotColour = high ? CONTRAST_WARM_SEA : TestSceneControls::WARM_WATER;
    // In the colour for the melt rate, not cold first: the sea's large picture is copied again
    // for every colour it settles in.
    water->Repaint();
  });
}

/// The driver with four views: the ice mesh, coloured by how far its base lies from the bed,
/// the bergs, the surface meltwater and the high-contrast outlines.
GlaciumSystem& BuildGlaciumSystem(engine::Scene& scene) {
  engine::GameObject* object = scene.CreateGameObject("Glacium System");
  auto* system = object->AddComponent<GlaciumSystem>();
  engine::GameObject* ice = scene.CreateGameObject("Ice Sheet");
  ice->transform().SetParent(&object->transform(), false);
  auto* filter = ice->AddComponent<engine::MeshFilter>();
  auto* renderer = ice->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::ICE);
  engine::Material material;
  material.texture = IceTexture::Create();
  renderer->SetMaterial(material);
  auto* view = ice->AddComponent<GlaciumView>();
  view->meshFilter = filter;
  // The sheet draws up to its calving front; what broke off is drawn as icebergs.
  auto* front = ice->AddComponent<SheetFrontView>();
  front->inner = engine::Ref<IceSheetView>(view);
  system->glaciumViews.push_back(engine::Ref<IceSheetView>(front));
  AddBergView(scene, *object, *system);
  AddMeltwaterView(scene, *object, *system);
  AddOutlineView(scene, *object, *system);
  return *system;
}

void RegisterTemplates(const TestSceneLayout& layout) {
  GlaciumResources resources;
  for (const auto& [name, layers] : layout.backgrounds)
    resources.AddTemplateToLibrary(Templates::Background(name, layers), name, false);
}

/// The goal's flags, drawn over the ice like the grounding-line flag.
GoalMark& BuildGoalMark(engine::Scene& scene, GlaciumSystem& system) {
  engine::GameObject* object = scene.CreateGameObject("Goal Mark");
  auto* filter = object->AddComponent<engine::MeshFilter>();
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::ICE);
  renderer->SetSortingOrder(3);
  renderer->SetMaterial(engine::Material{nullptr, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}});
  auto* mark = object->AddComponent<GoalMark>();
  mark->system = &system;
  mark->meshFilter = filter;
  return *mark;
}

/// Its fields are set before the build ends, so they are in place when it wakes.
void WireGameManager(GameManager& manager, GlaciumSystem& system, CurveToSprite& bedrock,
                     const TestSceneHud::TutorialInstances& tutorials) {
  manager.glaciumSystem = &system;
  manager.bedrockCurve = &bedrock;
  manager.goalMark = &BuildGoalMark(system.gameObject().scene(), system);
  manager.tutorialInstanceAntarctica = tutorials.antarctica;
  manager.tutorialInstanceGreenland = tutorials.greenland;
}

/// Point steps of the tutorial watch the manager's score.
void WireTutorial(GameManager& manager, GlaciumSystem& system) {
  auto* tutorial = system.gameObject().GetComponent<Tutorial>();
  if (!tutorial) return;
  engine::Ref<GameManager> source(&manager);
  tutorial->readScore = [source]() -> std::optional<std::int32_t> {
    if (!source) return std::nullopt;
    return source->ScoreSystem().CurrentScore();
  };
}

}  // namespace

void TestScene::Build(engine::Scene& scene) {
  SceneLayers::Register();
  std::optional<TestSceneLayout> read = ReadLayout();
  // The scene is still built bare, so the level's components find what they look for, but the
  // player only sees the refusal and the way back.
  if (!read) ContentProblemPanel::Show(scene, MapScene::NAME, Locale::Text("problem.backToMap"));
  TestSceneLayout layout = read ? std::move(*read) : TestSceneLayout{};
  // Made first, so it is the live manager when the camera controller wakes and registers.
  auto* manager = scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  // Next, so it finds the live manager to register with when it wakes.
  Templates::AssignPickups(*scene.CreateGameObject("Creatures")->AddComponent<CreatureDirector>());
  engine::Camera& camera = BuildCamera(scene, layout);
  BuildSky(scene, layout, camera);
  BuildScenery(scene, layout);
  CurveToSprite& bedrock = BuildBedrock(scene, layout);
  GlaciumSystem& system = BuildGlaciumSystem(scene);
  camera.GetComponent<CameraController>()->glaciumSystem = &system;
  TestSceneScience::Build(scene, system, camera);
  TestSceneInstruments::Build(scene, system, camera);
  RegisterTemplates(layout);
  WireGameManager(*manager, system, bedrock, TestSceneHud::Build(scene));
  TestSceneControls::Build(scene, system, camera, scene.Find("Sea Water"));
  FollowContrast(scene, *scene.Find("Ice Sheet")->GetComponent<engine::MeshRenderer>(),
                 bedrock.gameObject(), system, layout);
  TestSceneScience::KeepClearOfInterface(scene);
  WireTutorial(*manager, system);
  scene.CreateGameObject("Scene Narrator")->AddComponent<SceneNarrator>();
}

}  // namespace glacium
