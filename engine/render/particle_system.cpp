/*
 * Simulates particles in world space and draws them as squares. Update moves and ages the living,
 * drops the expired, emits new ones, then stores the bounds that worldBounds returns.
 * BuildGeometry maps the stored positions to pixels, so moving the object does not drag particles
 * already out.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/affine_2d.h"
#include "engine/render/geometry_batch.h"
#include "engine/render/render_view.h"

namespace engine {

void ParticleSystem::Update() {
  const float dt = Time::deltaTime();
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });

  if (emitting_) {
    // The debt carries fractions over: at rate 10 and a step of 0.25 s it gains 2.5, so two
    // particles fall due and 0.5 stays.
    emitDebt_ += emissionRate_ * dt;
    if (particles_.capacity() < size_t(std::max(0, maxParticles)))
      particles_.reserve(size_t(std::max(0, maxParticles)));
    while (emitDebt_ >= 1.0f) {
      emitDebt_ -= 1.0f;
      // Debt is paid even when full, so no burst follows once room returns.
      if (int(particles_.size()) < maxParticles) Emit();
    }
  }

  Vector2 origin = transform().position().xy();
  // Starting at the object keeps its position inside the rectangle, even with no particles.
  bounds_ = {origin, origin};
  for (const Particle& p : particles_) bounds_.Encapsulate(p.position);
  Vector2 half{startSize * 0.5f, startSize * 0.5f};
  bounds_ = {bounds_.min - half, bounds_.max + half};
}

void ParticleSystem::Emit() {
  Affine2D toWorld = Affine2D::Of(transform());
  // How many particles a frame emits follows the frame time, so their numbers must not come
  // from the game's stream.
  RandomStream& random = Random::Decoration();
  Vector2 local;
  if (shape == Shape::BOX)
    local = {random.Range(-0.5f, 0.5f) * shapeSize.x, random.Range(-0.5f, 0.5f) * shapeSize.y};
  else
    local = {random.Range(-0.5f, 0.5f) * shapeSize.x, 0.0f};
  // Normalized, so the object's scale stretches the emitter but not the speed.
  Vector2 up = Vector2{toWorld.c, toWorld.d}.Normalized();
  particles_.push_back({toWorld.Apply(local), up * startSpeed, 0.0f});
}

Bounds ParticleSystem::worldBounds() const {
  return bounds_;
}

void ParticleSystem::BuildGeometry(GeometryBatch& batch, const RenderView& view,
                                   ::SDL_Renderer* renderer) {
  if (particles_.empty()) return;
  batch.UseTexture(texture ? texture->Native(renderer) : nullptr);
  batch.Reserve(particles_.size() * 4, particles_.size() * 6);
  const SDL_Color color = GeometryBatch::ToSdl(startColor);
  const float h = startSize * 0.5f * view.pixelsPerUnit;
  // Paired with the corners below, these pass AddQuad's upright test, so each square takes the
  // four vertices reserved.
  const Vector2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (const Particle& p : particles_) {
    Vector2 c = view.worldToPixels.Apply(p.position);
    // Pixel y grows downwards, so the bottom corners have the larger y.
    const Vector2 corners[4] = {
        {c.x - h, c.y + h}, {c.x + h, c.y + h}, {c.x + h, c.y - h}, {c.x - h, c.y - h}};
    batch.AddQuad(corners, color, uvs);
  }
}

}  // namespace engine
