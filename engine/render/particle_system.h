#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_2d.h"

namespace engine {

/// Emits particles at a steady rate from a box or a line around its object and moves them under
/// gravity in world space; each is drawn as a square, textured or plain. Random starting points
/// come from the decoration stream of `engine::Random`, so a seeded run repeats and the game's
/// own numbers do not depend on how much snow falls.
class ParticleSystem : public Renderer {
 public:
  /// Where particles are born: inside a box or along a line.
  enum class Shape { BOX, LINE };

  /// Particles emitted per second of game time while emitting.
  float emissionRate() const { return emissionRate_; }
  /// Sets the rate; negative counts as 0.
  void SetEmissionRate(float perSecond) { emissionRate_ = perSecond < 0 ? 0 : perSecond; }
  /// Starts emitting (a system emits from the start unless stopped).
  void Play() { emitting_ = true; }
  /// Stops emitting; particles already out live their lifetime.
  void Stop() { emitting_ = false; }
  /// True between `Play` and `Stop`.
  bool isEmitting() const { return emitting_; }
  /// Live particles now.
  int particleCount() const { return int(particles_.size()); }

  /// Seconds a particle lives.
  float startLifetime = 2.0f;
  /// Speed at emission in world units per second, along the object's up direction.
  float startSpeed = 1.0f;
  /// Side of a particle's square in world units.
  float startSize = 0.1f;
  /// Colour of every particle.
  Color startColor;
  /// Acceleration in world units per second squared.
  Vector2 gravity{0.0f, 0.0f};
  /// The emitter's shape.
  Shape shape = Shape::BOX;
  /// The box's width and height, or the line's length (x) along the object's right direction.
  Vector2 shapeSize{1.0f, 1.0f};
  /// Emission pauses while this many are alive.
  int maxParticles = 1000;
  /// Picture on each particle; none draws plain squares.
  std::shared_ptr<Texture2D> texture;

  /// Ages, moves and emits by this frame's game time.
  void Update() override;
  /// The rectangle around every live particle.
  Bounds worldBounds() const override;
  /// Appends one square per particle.
  void BuildGeometry(GeometryBatch& batch, const RenderView& view,
                     ::SDL_Renderer* renderer) override;

 private:
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age;
  };
  void Emit();

  std::vector<Particle> particles_;
  float emissionRate_ = 10.0f;
  float emitDebt_ = 0.0f;  // fraction of a particle owed to the next frame
  bool emitting_ = true;
  Bounds bounds_;
};

}  // namespace engine
