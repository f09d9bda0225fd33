#include "creatures/penguin.h"

#include <algorithm>

#include "engine/core/destroy.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"

namespace glacium {

namespace {

// How fast a swimmer's picture sinks from the surface to its swimming depth, units per second.
constexpr float SETTLE_RATE = 2.0f;

}  // namespace

Penguin::Penguin(const IceBlock& iceBlock_, const engine::Template& penguinTemplate,
                 engine::Ref<GlaciumSystem> glaciumSystem_)
    : iceBlock(iceBlock_.id), glaciumSystem(glaciumSystem_) {
  penguinObject = engine::Instantiate(penguinTemplate, {previousX, iceBlock_.elevation, 0.0f});
  if (penguinObject) {
    animController = penguinObject->GetComponent<PenguinAnimationController>();
    auto* collider = penguinObject->GetComponentInChildren<engine::Collider2D>();
    if (collider && &collider->gameObject() != penguinObject.Get()) body = &collider->gameObject();
  }
  previousHeight = iceBlock_.elevation;
}

void Penguin::Update() {
  // A hazard may have destroyed the object; the record then only has to leave.
  if (!penguinObject) {
    destroyFlag = true;
    return;
  }
  const IceBlock* block = glaciumSystem ? glaciumSystem->FindBlock(iceBlock) : nullptr;
  if (!falling && block && !block->destroyFlag) {
    Ride(*block);
  } else {
    if (!falling) fallPosition = penguinObject->transform().position();
    falling = true;
    iceBlock = -1;
    Fall();
  }
}

void Penguin::Ride(const IceBlock& block) {
  penguinObject->transform().SetPosition({block.center, block.elevation, 0.0f});
  // While the block's centre is unchanged, previousHeight is left alone, so the next climb is
  // measured from the last move and no zero enters the smoothing in between.
  if (previousX == block.center) return;
  if (animController) animController->SetVerticalMovement(block.elevation - previousHeight);
  previousHeight = block.elevation;
  previousX = block.center;
}

void Penguin::Fall() {
  if (animController) {
    animController->SetVerticalMovement(0.0f);
    animController->SetOnGround(false);
  }
  if (!fallOver) fallOver = !FallOn();
  engine::Transform& transform = penguinObject->transform();
  if (!swimming) {
    // Only a picture apart from its body may leave the fall's path. In the sea it stays at the
    // surface while its fall picture plays, and then swims.
    const bool inSea = body && fallPosition.y <= 0.0f && !fallOver &&
                       (!glaciumSystem || glaciumSystem->Bedrock(fallPosition.x) < -SWIM_DEPTH);
    transform.SetPosition(
        {fallPosition.x, inSea ? std::max(fallPosition.y, 0.0f) : fallPosition.y, 0.0f});
    swimming = inSea && (!animController || animController->FallShown());
    // The body keeps the turn the fall gave it, as if the picture still fell with it.
    if (swimming) bodyRotation = body->transform().rotation();
  }
  if (swimming) Swim();
  if (body) {
    body->transform().SetPosition(fallPosition);
    if (swimming) body->transform().SetRotation(bodyRotation);
  }
  if (!fallOver) return;
  // The fall has ended: it touches nothing more, and goes once its picture is out of sight.
  if (body) body->SetActive(false);
  if (!swimming || transform.position().x > DELETE_DISTANCE) destroyFlag = true;
}

bool Penguin::FallOn() {
  // Rock is solid: a faller comes to rest on the bed (or the sea floor) instead of sinking in.
  const bool hasBed = glaciumSystem && !glaciumSystem->bedrockCurve.keys().empty();
  const float bed = hasBed ? glaciumSystem->Bedrock(fallPosition.x) : DELETE_HEIGHT;
  const float fallen = fallPosition.y - FALL_RATE * engine::Time::deltaTime();
  if (hasBed && fallen <= bed) {
    fallPosition.y = std::min(fallPosition.y, bed);
    landedTime += engine::Time::deltaTime();
  } else {
    fallPosition.y = fallen;
  }
  return !(fallPosition.y < DELETE_HEIGHT || fallPosition.x > DELETE_DISTANCE ||
           landedTime >= LANDED_TIME);
}

void Penguin::Swim() {
  engine::Transform& transform = penguinObject->transform();
  engine::Vector3 p = transform.position();
  const float dt = engine::Time::deltaTime();
  p.x += SWIM_SPEED * dt;
  // Over an island it climbs out and waddles across; then it slips back into the water.
  const float bed = glaciumSystem ? glaciumSystem->Bedrock(p.x) : -SWIM_DEPTH;
  const bool inWater = bed < -SWIM_DEPTH;
  const float target = inWater ? -SWIM_DEPTH : bed;
  // It settles into the water gently, but never stands inside rock.
  p.y = inWater ? std::max(target, p.y - SETTLE_RATE * dt) : target;
  transform.SetPosition({p.x, p.y, 0.0f});
  if (animController) {
    animController->SetOnGround(!inWater);
    animController->SetSwimming(inWater);
  }
}

void Penguin::Destroy() {
  if (penguinObject) engine::Destroy(penguinObject.Get());
}

}  // namespace glacium
