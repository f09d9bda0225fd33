/*
 * Builds the playable scene from the layout: camera, scenery, ice, ponds with their moulins,
 * goals, director and HUD. One line of surface points serves as the ground collider, the top edge
 * of the ice mesh and the high-contrast outline, so what is seen and what is stood on agree.
 * Moulin shafts and the ducks' path are both made into splines by the same helper. Physics layers
 * have to be registered before any object looks them up by name, and the ponds have to exist
 * before the director that receives them, which in turn is handed to the HUD. If the content
 * cannot be read, the error is logged and the default layout is built instead.
 */
#include "scenes/duck_drop_scene.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "duckdrop/duck.h"
#include "duckdrop/duck_drop_director.h"
#include "duckdrop/goal.h"
#include "duckdrop/ice_dip.h"
#include "duckdrop/moulin.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "play/game_manager.h"
#include "play/level_catalog.h"
#include "presentation/contrast_switch.h"
#include "presentation/ice_texture.h"
#include "presentation/outline_strip.h"
#include "presentation/view_width_fit.h"
#include "scenes/duck_drop_hud.h"
#include "scenes/duck_drop_layout_file.h"
#include "scenes/scene_content.h"
#include "scenes/scene_layers.h"

namespace glacium {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using Pond = DuckDropLayout::Pond;

// Resolution of the pictures loaded through AddSprite; a duck 1.4 units across comes to about 90
// pixels. Scenery layers bring their own value.
constexpr float PIXELS_PER_UNIT = 64.0f;
// Points along each dip's curve of the ice surface.
constexpr int DIP_STEPS = 12;
// Of the dip's width, the middle part where a duck counts as in the pond.
constexpr float POND_AREA_SHARE = 0.6f;
constexpr float POND_AREA_ABOVE = 0.6f;
// Vertical scale the water starts with, a small share of the pond's depth: 0.03 units for a depth
// of 1.5. It is above zero so that the sprite and its collider do not start collapsed to nothing.
constexpr float EMPTY_WATER = 0.02f;
constexpr float SHAFT_WIDTH = 0.9f;
// The ribbon has this many pieces over the whole shaft, however long it is, so a long shaft gets
// longer pieces.
constexpr int SHAFT_STEPS = 40;
constexpr engine::Color SHAFT_COLOUR{0.1f, 0.22f, 0.45f, 1.0f};
constexpr float DUCK_SIZE = 1.4f;
// About four pixels at the mini-game's zoom.
constexpr float OUTLINE_WIDTH = 0.11f;
// Height of the body's centre above the duck's own position. The picture, 1.4 high, then reaches
// from 0.08 below that position to 1.32 above it, and the collider from 0.22 to 1.02.
constexpr float DUCK_BODY_HEIGHT = 0.62f;
constexpr float DUCK_RADIUS = 0.4f;
constexpr float FILL_SOUND_VOLUME = 0.35f;

DuckDropLayout ReadLayout() {
  DuckDropLayoutFile::Result read =
      DuckDropLayoutFile::Read(SceneContent::Path(DuckDropScene::CONTENT_FILE));
  if (read.layout) return std::move(*read.layout);
  // The scene still opens, bare; the message names what to fix.
  engine::Log::Error("{0}", read.error);
  // The defaults give flat ice from -20 to 17 with no ponds, goals or path, and the builders below
  // cope with these being empty.
  return {};
}

// Has to run before anything is built, because the ice, the water and the ducks look their layers
// up by name.
void RegisterLayers() {
  SceneLayers::Register();
  int duck = engine::LayerMask::AddLayer(DuckDropScene::DUCK_LAYER);
  int ground = engine::LayerMask::AddLayer(Duck::GROUND_LAYER);
  engine::Physics2D::IgnoreLayerCollision(duck, ground);
  engine::Physics2D::IgnoreLayerCollision(duck, duck);
}

// The pivot is a fraction of the picture: {0.5, 0} puts the middle of its lower edge on the
// object's position, {0.5, 0.5} its centre.
void AddSprite(GameObject& object, const std::string& art, Vector2 size, Vector2 pivot,
               const char* layer, int order = 0) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(engine::ArtLibrary::LoadSprite(art, size, PIXELS_PER_UNIT, pivot));
  renderer->SetSortingLayerName(layer);
  renderer->SetSortingOrder(order);
}

engine::Animator* AddAnimator(GameObject& object, const char* controller) {
  auto* animator = object.AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::Load(controller));
  return animator;
}

GameObject* Child(engine::Scene& scene, GameObject& parent, const std::string& name,
                  Vector3 localPosition) {
  GameObject* child = scene.CreateGameObject(name);
  // Parented before it is placed, so `localPosition` is measured from the parent.
  child->transform().SetParent(&parent.transform(), false);
  child->transform().SetLocalPosition(localPosition);
  return child;
}

/// Straight segments through `points`.
std::shared_ptr<engine::BezierSpline> PolylineSpline(const std::vector<Vector3>& points) {
  // Needs at least one point. The moulin's list always begins with the dip's bottom, and the
  // director checks the path's size before calling.
  auto spline = std::make_shared<engine::BezierSpline>(points.front());
  for (std::size_t i = 1; i < points.size(); ++i) {
    Vector3 from = points[i - 1];
    Vector3 to = points[i];
    // Control points at one and two thirds of the way make the cubic curve a straight line covered
    // at an even pace: from x 0 to 3 they lie at 1 and 2, and halfway through the segment the
    // point is at 1.5.
    spline->AddSegment(from + (to - from) * (1.0f / 3.0f), from + (to - from) * (2.0f / 3.0f), to);
  }
  return spline;
}

void BuildCamera(engine::Scene& scene, const DuckDropLayout& layout) {
  GameObject* object = scene.CreateGameObject("Main Camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographicSize(layout.orthographicSize);
  camera->SetBackgroundColor(layout.backgroundColor);
  object->transform().SetPosition({layout.cameraPosition.x, layout.cameraPosition.y, 0.0f});
  auto* fit = object->AddComponent<ViewWidthFit>();
  fit->minViewWidth = layout.minViewWidth;
  fit->maxViewWidth = layout.maxViewWidth;
}

void BuildScenery(engine::Scene& scene, const DuckDropLayout& layout) {
  for (const SpriteLayer& layer : layout.scenery)
    layer.ApplyTo(*scene.CreateGameObject(layer.name), SceneLayers::BACKGROUND);
}

/// The ice surface from left to right, sunk into a smooth dip at every pond.
std::vector<Vector2> SurfaceLine(const DuckDropLayout& layout) {
  std::vector<Vector2> line{{layout.surfaceLeft, layout.surfaceHeight}};
  // Points are appended in the order the ponds are listed, so the line runs from left to right
  // only when the ponds are listed that way, do not overlap and lie between the surface's ends.
  for (const Pond& pond : layout.ponds) {
    // Both rims are included, giving 13 points a pond. The step count is even, so the middle point
    // falls on the deepest place.
    for (int i = 0; i <= DIP_STEPS; ++i) {
      float u = float(i) / DIP_STEPS;  // 0 at the left rim, 1 at the right
      // A full cosine wave, 0 at both rims and 1 in the middle, and level at all three, so the dip
      // joins the flat ice without a kink. For width 4 and depth 1.5, step 3 has u = 0.25 and sink
      // 0.5: the point lies 1 unit left of the centre and 0.75 below the surface.
      float sink = 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * u));
      line.push_back({pond.x + (u - 0.5f) * pond.width, layout.surfaceHeight - pond.depth * sink});
    }
  }
  line.push_back({layout.surfaceRight, layout.surfaceHeight});
  return line;
}

/// The high-contrast look's black line along the ice surface and round the ponds' hollows, so
/// the white ice never melts into the snowy mountains behind it. Hidden in the normal look.
GameObject& BuildSurfaceOutline(engine::Scene& scene, GameObject& ice,
                                const std::vector<Vector2>& surface) {
  GameObject* outline = scene.CreateGameObject("Ice Outline");
  outline->transform().SetParent(&ice.transform(), false);
  std::vector<Vector3> vertices;
  std::vector<engine::Color> colors;
  std::vector<int> indices;
  OutlineStrip::Add(surface, false, OUTLINE_WIDTH, engine::Color{0.0f, 0.0f, 0.0f, 1.0f},
                    {vertices, colors, indices});
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::move(colors));
  mesh->SetIndices(std::move(indices), engine::Mesh::Topology::TRIANGLES);
  outline->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
  auto* renderer = outline->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::ICE);
  // One above the ice mesh, which shares the sorting layer, so the line is drawn over the ice's
  // edge.
  renderer->SetSortingOrder(1);
  // No texture and a white tint: the black comes from the vertex colours.
  renderer->SetMaterial(engine::Material{nullptr, engine::Color{1.0f, 1.0f, 1.0f, 1.0f}});
  return *outline;
}

/// The ice's colours and its outline follow the high-contrast switch.
void FollowContrast(engine::Scene& scene, engine::MeshRenderer& ice, GameObject& outline) {
  // Sits on an object of its own, not on the outline, which it switches off in the normal look.
  auto* follow = scene.CreateGameObject("Contrast Switch")->AddComponent<ContrastSwitch>();
  // The callback is kept after this function returns, so it holds Refs and tests each before use;
  // if one object is gone, the other is still updated.
  engine::Ref<engine::MeshRenderer> iceRef = &ice;
  engine::Ref<GameObject> outlineRef = &outline;
  follow->Follow([iceRef, outlineRef](bool high) {
    if (outlineRef) outlineRef->SetActive(high);
    if (!iceRef) return;
    // Works on a copy of the current material and replaces just the texture, so the other settings
    // survive the switch.
    engine::Material material = iceRef->material();
    material.texture = IceTexture::Create(high);
    iceRef->SetMaterial(material);
  });
}

/// The ice as a strip from the surface down to its bottom, and the ground the ducks stand on.
void BuildIce(engine::Scene& scene, const DuckDropLayout& layout) {
  std::vector<Vector2> surface = SurfaceLine(layout);
  GameObject* ice = scene.CreateGameObject("Ice Surface");
  ice->SetLayer(engine::LayerMask::NameToLayer(Duck::GROUND_LAYER));
  // The collider takes the same points as the mesh's top edge; changing one without the other
  // would let ducks stand beside the visible ice.
  ice->AddComponent<engine::EdgeCollider2D>()->SetPoints(surface);

  std::vector<Vector3> vertices;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  for (std::size_t i = 0; i < surface.size(); ++i) {
    // Every surface point adds two vertices, so point i has index 2i at the surface and 2i + 1 at
    // the base. The coordinates are the layout's world units, as the ice object is not moved from
    // where it is created.
    vertices.push_back({surface[i].x, surface[i].y, 0.0f});
    vertices.push_back({surface[i].x, layout.iceBottom, 0.0f});
    // As the ice sheet's mesh: v 0 at the surface, -1 at the base.
    float u = surface[i].x / 4.0f;
    // u follows world x and grows by 1 every 4 units, from -5 at x = -20 to 4.25 at x = 17, so the
    // texture's scale across does not depend on how closely the points lie.
    uvs.push_back({u, 0.0f});
    uvs.push_back({u, -1.0f});
    // The first point has no left neighbour to form a quad with.
    if (i == 0) continue;
    int top = int(i) * 2;
    // Two triangles join this pair of vertices to the previous one. For i = 1, top is 2 and they
    // are (0, 1, 2) and (2, 1, 3).
    indices.insert(indices.end(), {top - 2, top - 1, top, top, top - 1, top + 1});
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetUVs(std::move(uvs));
  mesh->SetIndices(std::move(indices), engine::Mesh::Topology::TRIANGLES);
  ice->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
  auto* renderer = ice->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::ICE);
  engine::Material material;
  material.texture = IceTexture::Create();
  renderer->SetMaterial(material);
  // Comes after SetMaterial, since the contrast callback starts from the material the renderer
  // holds.
  FollowContrast(scene, *renderer, BuildSurfaceOutline(scene, *ice, surface));
}

/// A dark ribbon along the shaft, drawn over the ice, in the moulin's own space.
void AddShaft(engine::Scene& scene, GameObject& moulin, const engine::BezierSpline& spline) {
  GameObject* shaft = Child(scene, moulin, moulin.name() + " Shaft", {});
  // The spline is in world coordinates while the mesh hangs under the moulin, so the moulin's
  // position is subtracted from every point. The moulin must therefore be placed before this runs.
  Vector3 origin = moulin.transform().position();
  std::vector<Vector3> vertices;
  std::vector<int> indices;
  for (int i = 0; i <= SHAFT_STEPS; ++i) {
    float t = float(i) / SHAFT_STEPS;
    Vector3 at = spline.GetPoint(t);
    // The shaft's direction at `t`, taken from a point just before and one just after. At the two
    // ends the range is clamped, leaving the difference on one side.
    Vector3 ahead =
        spline.GetPoint(std::min(1.0f, t + 0.01f)) - spline.GetPoint(std::max(0.0f, t - 0.01f));
    // The floor avoids a division by zero where the two sampled points coincide.
    float length = std::max(1e-4f, std::hypot(ahead.x, ahead.y));
    // The direction turned a quarter left and scaled to half the shaft's width. For a shaft
    // running straight down this is (0.45, 0), so the two edges lie 0.9 apart.
    Vector3 side{-ahead.y / length * SHAFT_WIDTH * 0.5f, ahead.x / length * SHAFT_WIDTH * 0.5f, 0};
    vertices.push_back(at - origin + side);
    vertices.push_back(at - origin - side);
    if (i == 0) continue;
    int last = i * 2;
    indices.insert(indices.end(), {last - 2, last - 1, last, last, last - 1, last + 1});
  }
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetIndices(std::move(indices), engine::Mesh::Topology::TRIANGLES);
  shaft->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
  auto* renderer = shaft->AddComponent<engine::MeshRenderer>();
  renderer->SetSortingLayerName(SceneLayers::PICKUPS);
  engine::Material material;
  material.color = SHAFT_COLOUR;
  renderer->SetMaterial(material);
}

// `bottom` is the dip's lowest point in world coordinates. The moulin object is put at the same
// place through its offset from the pond object, which stands at surface height.
Moulin* BuildMoulin(engine::Scene& scene, GameObject& pondObject, const Pond& pond,
                    Vector3 bottom) {
  GameObject* object =
      Child(scene, pondObject, pondObject.name() + " Moulin", {0.0f, -pond.depth, 0.0f});
  auto* moulin = object->AddComponent<Moulin>();
  moulin->closingTemperature = pond.closingTemperature;
  moulin->splineMovementSpeed = pond.splineMovementSpeed;
  std::vector<Vector3> points{bottom};
  // Each offset counts from the dip's bottom, not from the point before. With the bottom at (0,
  // -1.5), offsets (0, -2) and (1, -4) give (0, -3.5) and (1, -5.5). z is dropped to keep the
  // shaft in the scene's plane.
  for (Vector3 offset : pond.shaft) points.push_back(bottom + Vector3{offset.x, offset.y, 0.0f});
  auto spline = PolylineSpline(points);
  // The moulin and the drawn ribbon use the same spline, so the visible shaft matches the one the
  // moulin holds.
  moulin->moulinSpline = spline;
  AddShaft(scene, *object, *spline);
  AddSprite(*Child(scene, *object, object->name() + " Hole", {0.0f, 0.1f, 0.0f}),
            "art/moulin_hole.svg", {1.5f, 0.75f}, {0.5f, 0.5f}, SceneLayers::PICKUPS, 1);
  GameObject* plug = Child(scene, *object, object->name() + " Plug", {0.0f, 0.15f, 0.0f});
  AddSprite(*plug, "art/moulin_plug.svg", {1.7f, 0.85f}, {0.5f, 0.5f}, SceneLayers::PICKUPS, 2);
  moulin->animationController = AddAnimator(*plug, "anim/moulin.json");
  return moulin;
}

IceDip* BuildPond(engine::Scene& scene, const DuckDropLayout& layout, const Pond& pond,
                  int number) {
  std::string name = "Pond " + std::to_string(number);
  GameObject* object = scene.CreateGameObject(name);
  object->transform().SetPosition({pond.x, layout.surfaceHeight, 0.0f});
  auto* sound = object->AddComponent<engine::AudioSource>();
  sound->SetPlayOnAwake(false);
  sound->SetVolume(FILL_SOUND_VOLUME);
  sound->SetOutputAudioMixerGroup("Effects");
  auto* dip = object->AddComponent<IceDip>();
  dip->minTempThreshold = pond.minTempThreshold;
  dip->fillRate = pond.fillRate;
  dip->drainRate = pond.drainRate;

  float areaHeight = pond.depth + POND_AREA_ABOVE;
  auto* area = Child(scene, *object, name + " Area", {})->AddComponent<engine::BoxCollider2D>();
  area->SetSize({pond.width * POND_AREA_SHARE, areaHeight});
  // Places the trigger from the dip's bottom to 0.6 above the surface. For depth 1.5 the height is
  // 2.1 and the centre -0.45, which spans -1.5 to 0.6.
  area->SetOffset({0.0f, POND_AREA_ABOVE - 0.5f * areaHeight});
  area->SetIsTrigger(true);

  // The water stands in the dip behind the ice, so the ice shapes it; its top is ground, so a
  // duck swims on it.
  GameObject* water = Child(scene, *object, name + " Water", {0.0f, -pond.depth, 0.0f});
  water->SetLayer(engine::LayerMask::NameToLayer(Duck::GROUND_LAYER));
  // The object sits at the dip's bottom and its picture and collider both extend upwards from
  // there, so scaling y raises the water's top while its foot stays put. At scale 1 the top is
  // level with the ice surface.
  water->transform().SetLocalScale({1.0f, EMPTY_WATER, 1.0f});
  AddSprite(*water, "art/pond_water.svg", {pond.width, pond.depth}, {0.5f, 0.0f},
            SceneLayers::TERRAIN);
  auto* surface = water->AddComponent<engine::BoxCollider2D>();
  surface->SetSize({pond.width, pond.depth});
  surface->SetOffset({0.0f, 0.5f * pond.depth});
  dip->animationController = AddAnimator(*water, "anim/pond.json");

  Vector3 bottom{pond.x, layout.surfaceHeight - pond.depth, 0.0f};
  dip->linkedMoulin = BuildMoulin(scene, *object, pond, bottom);
  return dip;
}

void BuildGoal(engine::Scene& scene, const DuckDropLayout& layout, const DuckDropLayout::Goal& goal,
               int number) {
  std::string name = "Goal " + std::to_string(number);
  GameObject* object = scene.CreateGameObject(name);
  object->transform().SetPosition({goal.x, goal.y.value_or(layout.surfaceHeight), 0.0f});
  AddSprite(*object, "art/goal_gate.svg", goal.size, {0.5f, 0.0f}, SceneLayers::PICKUPS, 5);
  auto* area = object->AddComponent<engine::BoxCollider2D>();
  // Only the middle 80 percent of the gate's width triggers, 1.28 units of the default 1.6. The
  // offset of half the height makes the area stand on the same foot as the picture.
  area->SetSize({goal.size.x * 0.8f, goal.size.y});
  area->SetOffset({0.0f, 0.5f * goal.size.y});
  area->SetIsTrigger(true);
  GameObject* star = Child(scene, *object, name + " Star", {0.0f, goal.size.y + 0.5f, 0.0f});
  AddSprite(*star, "art/icon_star.svg", {0.9f, 0.9f}, {0.5f, 0.5f}, SceneLayers::PICKUPS, 6);
  auto* animator = AddAnimator(*star, "anim/goal.json");
  // A shown goal starts its look afresh rather than finish what it did before it hid.
  animator->SetKeepAnimatorStateOnDisable(false);
  // Last: it hides its object as it registers.
  auto* component = object->AddComponent<Goal>();
  component->activeTime = goal.activeTime;
  component->pointValue = goal.pointValue;
  component->animationController = animator;
  component->spriteRenderer = object->GetComponent<engine::SpriteRenderer>();
}

engine::Template DuckTemplate() {
  // The function captures nothing, so the template can be kept by the director after this call and
  // after the layout is gone.
  return engine::Template("Duck", [](GameObject& object) {
    object.SetLayer(engine::LayerMask::NameToLayer(DuckDropScene::DUCK_LAYER));
    // Kinematic, so gravity and contacts do not move the duck; its position is set by its own
    // component.
    object.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
    // The collider is on the duck itself at body height, not on the body object, so bobbing and
    // spinning leave it where it is.
    auto* circle = object.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(DUCK_RADIUS);
    circle->SetOffset({0.0f, DUCK_BODY_HEIGHT});
    auto* sound = object.AddComponent<engine::AudioSource>();
    sound->SetPlayOnAwake(false);
    sound->SetOutputAudioMixerGroup("Effects");
    auto* duck = object.AddComponent<Duck>();
    // The body bobs and spins under the duck's own position, which the duck sets each frame.
    GameObject* body = Child(object.scene(), object, "Duck Body", {0.0f, DUCK_BODY_HEIGHT, 0.0f});
    AddSprite(*body, "art/duck.svg", {DUCK_SIZE, DUCK_SIZE}, {0.5f, 0.5f}, SceneLayers::CREATURES);
    duck->animationController = AddAnimator(*body, "anim/duck.json");
  });
}

DuckDropDirector& BuildDirector(engine::Scene& scene, const DuckDropLayout& layout,
                                std::vector<engine::Ref<IceDip>> ponds) {
  auto* director = scene.CreateGameObject("Zaza Vira Director")->AddComponent<DuckDropDirector>();
  director->maxDuckCount = layout.maxDuckCount;
  director->moveDelay = layout.moveDelay;
  director->timeLimit = layout.timeLimit;
  director->duckTemplate = DuckTemplate();
  director->allIceDips = std::move(ponds);
  // The default layout has no path, and building a spline from an empty list would read a first
  // point that is not there.
  if (layout.path.size() >= 2) director->duckPathSpline = PolylineSpline(layout.path);
  // Played when no carrier brings a level, as when the scene is opened by name.
  LevelCatalog::Result level = LevelCatalog::Find(SceneContent::root(), layout.level);
  // An unknown level is logged and the director keeps its default level details; the scene is
  // still built.
  if (level.level)
    director->levelDetails = std::move(*level.level);
  else
    engine::Log::Error("{0}: level: {1}", SceneContent::Path(DuckDropScene::CONTENT_FILE),
                       level.error);
  // The director belongs to its game object in the scene, so the reference stays good after this
  // function returns.
  return *director;
}

}  // namespace

void DuckDropScene::Build(engine::Scene& scene) {
  RegisterLayers();
  DuckDropLayout layout = ReadLayout();
  // The mini-game is played on Greenland, so the map opens there again afterwards.
  scene.CreateGameObject("GameManager")->AddComponent<GameManager>()->isOnGreenlandSystem = true;
  BuildCamera(scene, layout);
  BuildScenery(scene, layout);
  BuildIce(scene, layout);
  // Collected while building, so the director gets the ponds in the layout's order. Their names
  // count from 1.
  std::vector<engine::Ref<IceDip>> ponds;
  for (std::size_t i = 0; i < layout.ponds.size(); ++i)
    ponds.push_back(BuildPond(scene, layout, layout.ponds[i], int(i) + 1));
  for (std::size_t i = 0; i < layout.goals.size(); ++i)
    BuildGoal(scene, layout, layout.goals[i], int(i) + 1);
  // The director is completed first, as the argument, and then given to the HUD.
  DuckDropHud::Build(scene, BuildDirector(scene, layout, std::move(ponds)));
}

}  // namespace glacium
