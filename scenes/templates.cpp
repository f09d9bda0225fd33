#include "scenes/templates.h"

#include "behaviours/collider_2d_event.h"
#include "behaviours/follow_tint.h"
#include "behaviours/random_pitch.h"
#include "behaviours/random_start_time.h"
#include "behaviours/set_animation_bool_on_hit.h"
#include "creatures/creature_director.h"
#include "creatures/kill_penguin.h"
#include "creatures/penguin.h"
#include "creatures/penguin_animation_controller.h"
#include "creatures/rider_poses.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/art_library.h"
#include "engine/render/sprite_renderer.h"
#include "presentation/parallax_layer.h"
#include "scenes/scene_layers.h"

namespace glacium {

namespace {

/// How a creature or pickup looks and how large its touch circle is.
struct Look {
  std::string art;
  engine::Vector2 size;
  /// From the bottom-left of the picture: where it stands on the ice or the ground.
  engine::Vector2 pivot;
  float radius;
};

// Larger than life so children can follow them on a phone.
constexpr float RIDER_SIZE = 1.6f;
constexpr float PIXELS_PER_UNIT = 64.0f;
constexpr const char* RIDER_CONTROLLER = "anim/rider.json";
constexpr const char* HAZARD_CONTROLLER = "anim/hazard.json";
constexpr const char* PICKUP_CONTROLLER = "anim/pickup.json";
constexpr const char* COIN_SOUND = "audio/coin.wav";
constexpr const char* FISH_SOUND = "audio/splash.wav";
constexpr const char* HIT_SOUND = "audio/hit.wav";

void AddSprite(engine::GameObject& object, const Look& look, const char* sortingLayer) {
  auto* renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(
      engine::ArtLibrary::LoadSprite(look.art, look.size, PIXELS_PER_UNIT, look.pivot));
  renderer->SetSortingLayerName(sortingLayer);
}

void AddCircle(engine::GameObject& object, const Look& look, bool isTrigger) {
  auto* circle = object.AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(look.radius);
  // The circle sits on the body, not on the feet the object is placed by.
  circle->SetOffset({0.0f, (0.5f - look.pivot.y) * look.size.y});
  circle->SetIsTrigger(isTrigger);
}

void AddAnimator(engine::GameObject& object, const char* controller) {
  object.AddComponent<engine::Animator>()->SetController(
      engine::AnimatorController::Load(controller));
}

// Rings `sound`, at a slightly different pitch each time, when a rider touches the object.
void AddTouchSound(engine::GameObject& object, const std::string& sound) {
  auto* source = object.AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::Load(sound));
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup("Effects");
  object.AddComponent<RandomPitch>();
  auto* onTouch = object.AddComponent<Collider2DEvent>();
  engine::Ref<engine::AudioSource> player = source;
  onTouch->triggerEnterEvent.push_back([player] {
    if (player) player->Play();
  });
  onTouch->customColliderCondition.push_back([](engine::Collider2D& other) {
    return other.gameObject().layer() == engine::LayerMask::NameToLayer(SceneLayers::PENGUIN);
  });
}

/// A coin or fish: it shines while it waits, and grows and fades when a rider takes it; the fade
/// ends by setting "FinishedAnimation", which removes it.
engine::Template PickupTemplate(const std::string& name, const Look& look,
                                const std::string& sound) {
  return engine::Template(name, [look, sound](engine::GameObject& object) {
    object.SetLayer(engine::LayerMask::NameToLayer(SceneLayers::PICKUP));
    AddSprite(object, look, SceneLayers::PICKUPS);
    AddCircle(object, look, true);
    AddAnimator(object, PICKUP_CONTROLLER);
    object.AddComponent<RandomStartTime>();  // neighbours do not shine in step
    auto* onHit = object.AddComponent<SetAnimationBoolOnHit>();
    onHit->animationBoolName = "Collected";
    onHit->stateOnHit = true;
    onHit->hitFilter = engine::LayerMask::GetMask({SceneLayers::PENGUIN});
    AddTouchSound(object, sound);
  });
}

/// A pickup of value 0 that takes the penguin it touches, and snaps when it does.
engine::Template HazardTemplate(const std::string& name, const Look& look) {
  return engine::Template(name, [look](engine::GameObject& object) {
    object.SetLayer(engine::LayerMask::NameToLayer(SceneLayers::PICKUP));
    AddSprite(object, look, SceneLayers::PICKUPS);
    AddCircle(object, look, true);
    AddAnimator(object, HAZARD_CONTROLLER);
    object.AddComponent<RandomStartTime>();  // nor doze in step
    object.AddComponent<KillPenguin>();
    AddTouchSound(object, HIT_SOUND);
  });
}

// The level scene's sea, whose colour a swimmer's water follows.
constexpr const char* SEA_OBJECT = "Sea Water";
// Wider than a rider, so its wake trails behind it.
const Look SWIM_WATER{"art/swim_water.svg", {2.2f, 1.1f}, {0.5f, 0.78f}, 0.0f};

}  // namespace

engine::Template Templates::Background(const std::string& name,
                                       const std::vector<SpriteLayer>& layers) {
  return engine::Template(name, [layers](engine::GameObject& root) {
    for (const SpriteLayer& layer : layers) {
      engine::GameObject* child = root.scene().CreateGameObject(layer.name);
      child->transform().SetParent(&root.transform(), false);
      layer.ApplyTo(*child, SceneLayers::BACKGROUND);
      auto* parallax = child->AddComponent<ParallaxLayer>();
      parallax->speedX = layer.speedX;
      parallax->speedY = layer.speedY;
    }
  });
}

namespace {

// The skin's picture in another pose, drawn beside it: "penguin_scarf.svg" has
// "penguin_scarf_fall.svg" and "penguin_scarf_hit.svg".
std::shared_ptr<engine::Sprite> Pose(const Look& look, const char* pose) {
  std::string art = look.art;
  if (auto dot = art.rfind(".svg"); dot != std::string::npos) art.insert(dot, pose);
  return engine::ArtLibrary::LoadSprite(art, look.size, PIXELS_PER_UNIT, look.pivot);
}

// The sea in front of a swimming rider, its water line where the rider's back comes out.
engine::GameObject& AddSwimWater(engine::GameObject& object) {
  engine::GameObject* water = object.scene().CreateGameObject("Swim Water");
  water->transform().SetParent(&object.transform(), false);
  water->transform().SetLocalPosition({0.0f, Penguin::SWIM_DEPTH, 0.0f});
  AddSprite(*water, SWIM_WATER, SceneLayers::CREATURES);
  water->GetComponent<engine::SpriteRenderer>()->SetSortingOrder(1);
  // Pale art tinted as the sea is, so it matches the water however warm the ocean is.
  if (engine::GameObject* sea = object.scene().Find(SEA_OBJECT))
    water->AddComponent<FollowTint>()->source = sea->GetComponent<engine::SpriteRenderer>();
  water->SetActive(false);
  return *water;
}

void AddPoses(engine::GameObject& object, const Look& look) {
  auto* poses = object.AddComponent<RiderPoses>();
  poses->ridingSprite = object.GetComponent<engine::SpriteRenderer>()->sprite();
  poses->fallingSprite = Pose(look, "_fall");
  poses->hitSprite = Pose(look, "_hit");
  poses->swimWater = &AddSwimWater(object);
}

}  // namespace

engine::Template Templates::Skin(const std::string& name, const std::string& art,
                                 engine::Vector2 pivot) {
  // Placed on its block by its manager, so its body only follows the transform, which is what
  // lets its collider meet the pickups' triggers.
  Look look{art, {RIDER_SIZE, RIDER_SIZE}, pivot, 0.45f * RIDER_SIZE};
  return engine::Template(name, [look](engine::GameObject& object) {
    SceneLayers::Register();
    int layer = engine::LayerMask::NameToLayer(SceneLayers::PENGUIN);
    object.SetLayer(layer);
    AddSprite(object, look, SceneLayers::CREATURES);
    // The body that touches pickups is a child: a hazard takes the body, and the rider stays
    // long enough to show its hit picture before its animator removes it.
    engine::GameObject* body = object.scene().CreateGameObject("Body");
    body->transform().SetParent(&object.transform(), false);
    body->SetLayer(layer);
    body->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::KINEMATIC);
    AddCircle(*body, look, false);
    AddAnimator(object, RIDER_CONTROLLER);
    object.AddComponent<PenguinAnimationController>();
    AddPoses(object, look);
  });
}

void Templates::AssignPickups(CreatureDirector& director) {
  director.collectableTemplate = PickupTemplate(
      "Antarctic Coin", {"art/coin_antarctic.svg", {1.4f, 1.4f}, {0.5f, 0.5f}, 0.6f}, COIN_SOUND);
  director.greenlandCollectibleTemplate = PickupTemplate(
      "Greenland Coin", {"art/coin_greenland.svg", {1.4f, 1.4f}, {0.5f, 0.5f}, 0.6f}, COIN_SOUND);
  director.fishTemplate =
      PickupTemplate("Fish", {"art/fish_sea.svg", {1.4f, 1.4f}, {0.5f, 0.5f}, 0.6f}, FISH_SOUND);
  director.landFishTemplate = PickupTemplate(
      "Land Fish", {"art/fish_land.svg", {1.6f, 1.6f}, {0.5f, 0.19f}, 0.6f}, FISH_SOUND);
  director.sealTemplate =
      HazardTemplate("Seal", {"art/seal_hazard.svg", {3.0f, 1.5f}, {0.5f, 0.07f}, 0.7f});
  director.whaleTemplate =
      HazardTemplate("Whale", {"art/whale.svg", {2.4f, 2.4f}, {0.45f, 0.08f}, 0.9f});
  director.landBearTemplate =
      HazardTemplate("Land Bear", {"art/bear_land.svg", {2.4f, 1.6f}, {0.5f, 0.06f}, 0.7f});
  director.seaBearTemplate =
      HazardTemplate("Sea Bear", {"art/bear_sea.svg", {2.4f, 1.2f}, {0.5f, 0.33f}, 0.7f});
}

}  // namespace glacium
