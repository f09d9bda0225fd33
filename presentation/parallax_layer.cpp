#include "presentation/parallax_layer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"

namespace glacium {

engine::Transform* ParallaxLayer::cameraTransform() const {
  return options ? &options->transform() : nullptr;
}

void ParallaxLayer::OnEnable() {
  engine::GameObject* camera = engine::GameObject::Find("Main Camera");
  options = camera ? camera->GetComponent<ParallaxOption>() : nullptr;
  if (!options) {
    if (!warned_) {
      engine::Log::Error(
          "ParallaxLayer {0}: no object named \"Main Camera\" with a ParallaxOption; the layer "
          "stays where it is",
          gameObject().name());
    }
    warned_ = true;
    return;
  }
  previousCameraPosition = cameraTransform()->position();
}

void ParallaxLayer::Update() {
  engine::Transform* camera = cameraTransform();
  if (!camera) return;
  const bool moveParallax = options->moveParallax;
  // Switching the option on must not make the layer jump by what the camera did while it was off.
  if (moveParallax && !previousMoveParallax) previousCameraPosition = camera->position();
  previousMoveParallax = moveParallax;
  if (!engine::Application::isPlaying() && !moveParallax) return;
  const engine::Vector3 d = camera->position() - previousCameraPosition;
  if (engine::Application::reduceMotion()) {
    // Travels with the camera: the scenery stands still in the view.
    transform().Translate({d.x, d.y, 0.0f});
  } else {
    const float direction = moveInOppositeDirection ? -1.0f : 1.0f;
    transform().Translate(engine::Vector3{d.x * speedX, d.y * speedY, 0.0f} * direction);
  }
  previousCameraPosition = camera->position();
}

}  // namespace glacium
