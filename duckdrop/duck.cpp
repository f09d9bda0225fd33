/*
 * Moves a duck with a state machine stepped once per frame. The trigger callbacks record which
 * pond the duck is over; the walking and swimming steps move the duck first and then read that
 * pond's state to decide on a change. `normalisedSplinePoint` measures the path or the shaft
 * depending on the state, so `ChangeState` has to convert or reset it between the two. A finished
 * duck stays put until another object calls `ChangeState`, which returns it to the path start.
 */
#include "duckdrop/duck.h"

#include "duckdrop/duck_drop_director.h"
#include "duckdrop/goal.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"

namespace glacium {

namespace {
// The square of 1e-5, so distances are compared without taking a root.
constexpr float SAME_POINT_SQUARED = 1e-10f;
}  // namespace

const char* Duck::TriggerName(DuckState state) {
  switch (state) {
    case DuckState::IDLE:
      return "Idle";
    case DuckState::WALKING:
      return "Walking";
    case DuckState::SWIMMING:
      return "Swimming";
    case DuckState::FALLING:
      return "Falling";
    case DuckState::DISPOSING:
      return "Disposing";
  }
  return "";
}

bool Duck::SamePoint(engine::Vector3 a, engine::Vector3 b) {
  engine::Vector3 d = a - b;
  return d.x * d.x + d.y * d.y + d.z * d.z < SAME_POINT_SQUARED;
}

void Duck::Init(std::shared_ptr<const engine::BezierSpline> path) {
  pathSpline = std::move(path);
  PlaceAtPathStart();
}

void Duck::PlaceAtPathStart() {
  normalisedSplinePoint = 0.0f;
  if (pathSpline) transform().SetPosition(pathSpline->GetPoint(0.0f));
}

// The leaving actions depend on the old state, so `currentState` is overwritten last.
void Duck::ChangeState(DuckState newState) {
  if (currentState == DuckState::DISPOSING) {
    PlaceAtPathStart();
  } else if (currentState == DuckState::SWIMMING && pathSpline) {
    // Walking goes on from where the duck swam.
    normalisedSplinePoint = pathSpline->FindNearestPoint(transform().position(), NEAREST_ACCURACY);
  }
  // Without the link a duck that leaves a frozen pond on foot ignores that pond's later states
  // until it enters a pond area again. FALLING must keep the link, because `Fall` finds the shaft
  // through it.
  if (newState == DuckState::WALKING) linkedIceDip = nullptr;
  if (newState == DuckState::FALLING) normalisedSplinePoint = 0.0f;
  if (animationController) animationController->SetTrigger(TriggerName(newState));
  currentState = newState;
}

engine::Vector3 Duck::GetAdjustedPosition(engine::Vector3 position) {
  static const int mask = engine::LayerMask::GetMask({GROUND_LAYER});
  // Starting above the point also finds ground that lies higher than the path: for y = 2 the ray
  // runs from 12 down to -88.
  engine::RaycastHit2D hit = engine::Physics2D::Raycast({position.x, position.y + RAY_RISE},
                                                        {0.0f, -1.0f}, RAY_LENGTH, mask);
  if (hit.point == engine::Vector2{0.0f, 0.0f}) return position;
  return {hit.point.x, hit.point.y, 0.0f};
}

bool Duck::ShouldDuckFall(const IceDip& pond) {
  if (pond.CurrentState() == DipState::DRAINING) return true;
  const Moulin* moulin = pond.LinkedMoulin();
  return pond.CurrentState() == DipState::EMPTY && moulin &&
         moulin->CurrentState() == MoulinState::OPEN;
}

void Duck::Walk() {
  if (!pathSpline) return;
  // A frame of 0.02 s adds 0.002, so the whole path takes 500 such frames.
  normalisedSplinePoint += WALK_RATE * engine::Time::deltaTime();
  engine::Vector3 position = GetAdjustedPosition(pathSpline->GetPoint(normalisedSplinePoint));
  transform().SetPosition(position);
  // The grounded position is compared, so where the ray finds ground, the path's last point must
  // lie on it at z 0 for the duck to finish.
  if (SamePoint(position, pathSpline->GetPoint(1.0f))) ChangeState(DuckState::DISPOSING);
}

// Swimming makes no progress of its own: the duck is held at the path point nearest to where it
// is. `normalisedSplinePoint` goes stale meanwhile and is worked out again when the state changes.
void Duck::Swim() {
  if (!pathSpline) return;
  float nearest = pathSpline->FindNearestPoint(transform().position(), NEAREST_ACCURACY);
  transform().SetPosition(GetAdjustedPosition(pathSpline->GetPoint(nearest)));
}

void Duck::Fall() {
  IceDip* pond = linkedIceDip.Get();
  Moulin* moulin = pond ? pond->LinkedMoulin() : nullptr;
  const engine::BezierSpline* shaft = moulin ? moulin->Spline() : nullptr;
  if (!shaft) {
    // Only a pond authored without a shaft gets here; the duck finishes where it is.
    engine::Log::Error("DUCK: '{0}' falls into a pond without a moulin spline",
                       gameObject().name());
    ChangeState(DuckState::DISPOSING);
    return;
  }
  engine::Vector3 position = shaft->MoveAlongSpline(
      normalisedSplinePoint, engine::Time::deltaTime() * moulin->splineMovementSpeed);
  // The shaft point is used without the ground ray, which could put the duck back on the ground
  // above.
  transform().SetPosition(position);
  if (SamePoint(position, shaft->GetPoint(1.0f))) ChangeState(DuckState::DISPOSING);
}

void Duck::StepWalking() {
  Walk();
  IceDip* pond = linkedIceDip.Get();
  if (!pond) return;
  if (pond->CurrentState() == DipState::FILLING)
    ChangeState(DuckState::SWIMMING);
  else if (ShouldDuckFall(*pond))
    ChangeState(DuckState::FALLING);
}

void Duck::StepSwimming() {
  Swim();
  IceDip* pond = linkedIceDip.Get();
  if (!pond) return;
  if (pond->CurrentState() == DipState::FROZEN)
    ChangeState(DuckState::WALKING);
  else if (pond->CurrentState() == DipState::EMPTY || pond->CurrentState() == DipState::DRAINING)
    ChangeState(DuckState::FALLING);
}

void Duck::Update() {
  if (DuckDropDirector::IsPaused()) return;
  switch (currentState) {
    case DuckState::WALKING:
      StepWalking();
      break;
    case DuckState::SWIMMING:
      StepSwimming();
      break;
    case DuckState::FALLING:
      Fall();
      break;
    case DuckState::IDLE:
    case DuckState::DISPOSING:
      break;
  }
}

// Climbs the parents because the collider may sit on a child of the pond's object; the nearest
// pond wins.
IceDip* Duck::PondOf(engine::Collider2D& area) {
  for (engine::Transform* at = &area.gameObject().transform(); at; at = at->parent())
    if (IceDip* pond = at->gameObject().GetComponent<IceDip>()) return pond;
  return nullptr;
}

void Duck::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IceDip* pond = PondOf(other)) linkedIceDip = pond;
  // This plays the animation only; the goal counts the duck in its own trigger callback.
  if (other.gameObject().GetComponent<Goal>() && animationController)
    animationController->SetTrigger("HitGoal");
}

void Duck::OnTriggerExit2D(engine::Collider2D& other) {
  IceDip* pond = PondOf(other);
  // Swimming and falling ducks still need the pond after leaving its area. The comparison covers
  // overlapping areas: when pond B is entered before pond A is left, the link to B stays.
  if (pond && linkedIceDip == pond && currentState == DuckState::WALKING) linkedIceDip = nullptr;
}

}  // namespace glacium
