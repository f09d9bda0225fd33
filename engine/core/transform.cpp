/*
 * Converts between local and world space by walking the parent chain on each call. Nothing is
 * cached, so a change to a parent shows in its children at once. Parents and children hold plain
 * pointers to each other, which re-parenting and destruction keep in step.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Turns counter-clockwise about z: (1, 0) at 90 degrees becomes about (0, 1).
Vector3 Rotate(Vector3 v, float degrees) {
  if (degrees == 0.0f) return v;
  float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  float c = std::cos(radians);
  float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Transform::~Transform() {
  SetParent(nullptr, false);
  // Children outlive the link as roots; their local values stay, so their world placement may
  // change.
  for (Transform* child : children_) child->parent_ = nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 scaled = Vector3::Scale(local, localScale_);
  Vector3 own = Rotate(scaled, localRotation_) + localPosition_;
  return parent_ ? parent_->TransformPoint(own) : own;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes `TransformPoint` in reverse order: move, rotation, then scale.
  Vector3 unrotated = Rotate(inParent - localPosition_, -localRotation_);
  // A zero scale has no inverse; 0 keeps infinities and NaN out of the result.
  auto divide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
  return {divide(unrotated.x, localScale_.x), divide(unrotated.y, localScale_.y),
          divide(unrotated.z, localScale_.z)};
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 position) {
  // Under an unrotated parent at x 10 with scale 2, world x 14 is stored as local 2.
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
}

float Transform::rotation() const {
  return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float degrees) {
  localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
}

Vector3 Transform::lossyScale() const {
  return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_ || parent == this) return;
  if (parent && parent->IsChildOf(*this)) return;  // would make a loop
  // World values must be read before `parent_` changes, since they follow the old chain.
  Vector3 worldPosition = position();
  float worldRotation = rotation();
  Vector3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
    auto divide = [](float v, float s) { return s == 0.0f ? 0.0f : v / s; };
    // World scale 6 under a parent of scale 2 gives local scale 3.
    localScale_ = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)};
  }
}

Transform& Transform::root() {
  return parent_ ? parent_->root() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

}  // namespace engine
