#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

/// Fades and locks a whole subtree of widgets: `alpha` multiplies the drawing of the object and
/// its children, `interactable` false makes every widget in it ignore presses, and
/// `blocksRaycasts` false lets presses pass through the subtree to what lies behind.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  /// Sets the opacity, clamped to 0..1.
  void SetAlpha(float alpha);
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

  /// False when an enabled group on the object or a parent is not interactable.
  static bool InteractableAt(const GameObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
};

}  // namespace engine
