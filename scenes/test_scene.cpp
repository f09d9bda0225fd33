#include "scenes/test_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "play/game_manager.h"
#include "play/glacium_resources.h"
#include "presentation/curve_to_sprite.h"
#include "scenes/scene_content.h"
#include "scenes/scene_layers.h"
#include "scenes/templates.h"
#include "scenes/test_scene_controls.h"
#include "scenes/test_scene_hud.h"
#include "scenes/test_scene_layout_file.h"
#include "simulation/glacium_system.h"

namespace glacium {

namespace {

TestSceneLayout ReadLayout() {
  TestSceneLayoutFile::Result read =
      TestSceneLayoutFile::Read(SceneContent::Path(TestScene::LAYOUT_FILE));
  if (read.layout) return std::move(*read.layout);
  // The level still plays on a bare scene; the message names what to fix.
  engine::Log::Error("{0}", read.error);
  return {};
}

engine::Camera& BuildCamera(engine::Scene& scene, const TestSceneLayout& layout) {
  engine::GameObject* object = scene.CreateGameObject("Main Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(layout.orthographicSize);
  camera->SetBackgroundColor(layout.backgroundColor);
  // The left framing: the authored point at the bottom-left corner of the view.
  float size = layout.orthographicSize;
  engine::Vector3 corner = layout.bottomLeftPosition;
  object->transform().SetPosition({corner.x + size * camera->aspect(), corner.y + size, corner.z});
  return *camera;
}

void BuildSky(engine::Scene& scene, const TestSceneLayout& layout, engine::Camera& camera) {
  engine::GameObject* sky = scene.CreateGameObject("Sky");
  sky->transform().SetParent(&camera.gameObject().transform(), false);
  layout.sky.ApplyTo(*sky, SceneLayers::SKY);
}

void BuildScenery(engine::Scene& scene, const TestSceneLayout& layout) {
  for (const SpriteLayer& layer : layout.parallaxLayers)
    layer.ApplyTo(*scene.CreateGameObject(layer.name), SceneLayers::BACKGROUND);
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
  return *bedrock;
}

GlaciumSystem& BuildGlaciumSystem(engine::Scene& scene) {
  engine::GameObject* object = scene.CreateGameObject("Glacium System");
  return *object->AddComponent<GlaciumSystem>();
}

void RegisterTemplates(const TestSceneLayout& layout) {
  GlaciumResources resources;
  for (const auto& [name, layers] : layout.backgrounds)
    resources.AddTemplateToLibrary(Templates::Background(name, layers), name, false);
}

/// Its fields are set before the build ends, so they are in place when it wakes.
void BuildGameManager(engine::Scene& scene, GlaciumSystem& system, CurveToSprite& bedrock,
                      const TestSceneHud::TutorialInstances& tutorials) {
  auto* manager = scene.CreateGameObject("Game Manager")->AddComponent<GameManager>();
  manager->glaciumSystem = &system;
  manager->bedrockCurve = &bedrock;
  manager->tutorialInstanceAntarctica = tutorials.antarctica;
  manager->tutorialInstanceGreenland = tutorials.greenland;
  Templates::AssignPickups(*manager);
}

}  // namespace

void TestScene::Build(engine::Scene& scene) {
  SceneLayers::Register();
  TestSceneLayout layout = ReadLayout();
  engine::Camera& camera = BuildCamera(scene, layout);
  BuildSky(scene, layout, camera);
  BuildScenery(scene, layout);
  CurveToSprite& bedrock = BuildBedrock(scene, layout);
  GlaciumSystem& system = BuildGlaciumSystem(scene);
  RegisterTemplates(layout);
  BuildGameManager(scene, system, bedrock, TestSceneHud::Build(scene));
  TestSceneControls::Build(scene, system, camera, scene.Find("Sea Water"));
}

}  // namespace glacium
