/*
 * Runs a particle system inside a real engine, frame by frame, and checks how many particles are
 * alive, where they are and which random numbers they use. The fixture emits one particle a frame,
 * so counts follow from the number of frames run. Later tests change rate, lifetime or cap before
 * running on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {

constexpr double FRAME = 0.1;

class ParticleSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    particles = engine.activeScene().CreateGameObject("snow")->AddComponent<ParticleSystem>();
    particles->SetEmissionRate(10.0f);
    particles->startLifetime = 0.95f;  // ten frames of age, with room for rounding
  }
  void Run(double seconds) {
    // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1.0, which would
    // otherwise let an eleventh frame run.
    for (double t = 0; t < seconds - 1e-9; t += FRAME) engine.RunFrame(FRAME);
  }

  Engine engine;
  ParticleSystem* particles = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndOldParticlesDie) {
  Run(0.5);
  EXPECT_EQ(particles->particleCount(), 5);
  Run(0.5);
  EXPECT_EQ(particles->particleCount(), 10);
  Run(1.0);  // as many die as are born
  EXPECT_EQ(particles->particleCount(), 10);
}

TEST_F(ParticleSystemTest, FractionalRatesCarryOverBetweenFrames) {
  // A quarter of a particle a frame: ten frames make 2.5, so two are born and the half is kept.
  // The next ten bring the total to five.
  particles->SetEmissionRate(2.5f);
  Run(1.0);
  EXPECT_EQ(particles->particleCount(), 2);
  // Long enough that the first two are still counted at the end.
  particles->startLifetime = 10.0f;
  Run(1.0);
  EXPECT_EQ(particles->particleCount(), 5);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndPlayResumesIt) {
  Run(0.5);
  particles->Stop();
  EXPECT_FALSE(particles->isEmitting());
  Run(0.3);
  EXPECT_EQ(particles->particleCount(), 5);
  Run(1.0);
  EXPECT_EQ(particles->particleCount(), 0);
  particles->Play();
  Run(0.3);
  EXPECT_EQ(particles->particleCount(), 3);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsTheCount) {
  // Ten would be born in this second without the cap.
  particles->maxParticles = 4;
  Run(1.0);
  EXPECT_EQ(particles->particleCount(), 4);
}

TEST_F(ParticleSystemTest, ASeedRepeatsTheParticlesAndGravityPullsThem) {
  particles->shapeSize = {4.0f, 0.0f};
  particles->startSpeed = 0.0f;
  particles->gravity = {0.0f, -10.0f};
  auto runFromSeed = [&] {
    Random::InitState(7);
    Run(0.5);
    return particles->worldBounds();
  };
  Bounds first = runFromSeed();
  EXPECT_LT(first.min.y, -0.5f);
  EXPECT_GT(first.size().x, 0.5f);
  // Lets the first run's particles die, as they would widen the second run's bounds.
  particles->Stop();
  Run(2.0);
  particles->Play();
  Bounds second = runFromSeed();
  EXPECT_EQ(first.min, second.min);
  EXPECT_EQ(first.max, second.max);
}

TEST_F(ParticleSystemTest, HoweverMuchItSnowsTheGameDrawsTheSameNumbers) {
  particles->startLifetime = 10.0f;
  particles->maxParticles = 100000;
  auto gameDrawsAfterSnow = [&](float rate) {
    Random::InitState(7);
    particles->SetEmissionRate(rate);
    Run(0.5);
    // Drawn from the shared generator after the snow: had the particles used it, these two numbers
    // would depend on the rate.
    return std::vector<int>{Random::Range(0, 1 << 30), Random::Range(0, 1 << 30)};
  };
  const std::vector<int> withoutSnow = gameDrawsAfterSnow(0.0f);
  for (float rate : {10.0f, 33.0f, 20000.0f}) {
    SCOPED_TRACE(rate);
    EXPECT_EQ(gameDrawsAfterSnow(rate), withoutSnow);
  }
  // Shows that the snow really fell: the last rate alone gives 20000 x 0.5 = 10000, and the
  // earlier ones are still alive.
  EXPECT_GT(particles->particleCount(), 10000);
}

}  // namespace
}  // namespace engine
