#pragma once

#include <functional>
#include <string>

#include "engine/core/vector3.h"

namespace engine {

class GameObject;
class Transform;

/// An object template: a name, a placement (whose z is the template depth) and a builder that
/// adds components to a fresh object. `Instantiate` makes copies.
class Template {
 public:
  using Builder = std::function<void(GameObject&)>;

  Template() = default;
  Template(std::string name, Builder builder, Vector3 position = {}, float rotation = 0.0f,
           Vector3 scale = {1.0f, 1.0f, 1.0f});

  const std::string& name() const { return name_; }
  /// The template's own placement; z is its depth.
  Vector3 position() const { return position_; }
  float rotation() const { return rotation_; }
  Vector3 scale() const { return scale_; }
  /// False for a default-made (empty) template.
  bool valid() const { return bool(builder_); }
  void Build(GameObject& object) const { builder_(object); }

 private:
  std::string name_;
  Builder builder_;
  Vector3 position_;
  float rotation_ = 0.0f;
  Vector3 scale_{1.0f, 1.0f, 1.0f};
};

/// A copy of `source` in the active scene at `position` and `rotation` (degrees), optionally
/// under `parent`. Its components wake (`Awake`, `OnEnable`) once the builder has run; they start
/// before their first `Update`. Returns null for an empty template.
GameObject* Instantiate(const Template& source, Vector3 position, float rotation = 0.0f,
                        Transform* parent = nullptr);
/// A copy at the template's own placement.
GameObject* Instantiate(const Template& source);

}  // namespace engine
