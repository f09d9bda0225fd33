#pragma once

#include <vector>

#include "engine/core/vector3.h"

namespace engine {

class GameObject;

/// Position, rotation (degrees about z) and scale of a `GameObject`, relative to its parent.
/// World values follow the parent chain; z is the drawing depth and only adds up.
class Transform {
 public:
  explicit Transform(GameObject& owner) : gameObject_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  GameObject& gameObject() const { return *gameObject_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) { localPosition_ = position; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { localScale_ = scale; }

  /// World position.
  Vector3 position() const;
  void SetPosition(Vector3 position);
  /// World rotation in degrees.
  float rotation() const;
  void SetRotation(float degrees);
  /// World scale (the product of the chain's scales).
  Vector3 lossyScale() const;
  /// Moves by `delta` in world space.
  void Translate(Vector3 delta) { SetPosition(position() + delta); }

  /// A point from this transform's local space into world space.
  Vector3 TransformPoint(Vector3 local) const;
  /// A world point into this transform's local space.
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  /// Re-parents; with `worldPositionStays` the world position, rotation and scale are kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(index); }
  const std::vector<Transform*>& children() const { return children_; }
  /// The topmost transform of the chain.
  Transform& root();
  /// True when `ancestor` is this transform or one of its parents.
  bool IsChildOf(const Transform& ancestor) const;

 private:
  GameObject* gameObject_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  float localRotation_ = 0.0f;
  Vector3 localScale_{1.0f, 1.0f, 1.0f};
};

}  // namespace engine
