#include "presentation/berg_shape.h"

#include <algorithm>
#include <cmath>

#include "simulation/ice_constants.h"

namespace glacium {

namespace {

// Share of its piece's width a berg fills, at least and at most, so neighbouring bergs show
// water between them and differ in size.
constexpr float MIN_WIDTH_SHARE = 0.5f;
constexpr float MAX_WIDTH_SHARE = 0.85f;
// The largest tilt a berg rests at, and how far it rocks about it, in radians.
constexpr float REST_TILT = 0.05f;
constexpr float ROCK = 0.025f;
// How far a berg rises and sinks in the swell, in world units.
constexpr float BOB = 0.06f;

/// A number in 0 ... 1 from the seed and a slot, the same every time for the same two.
float Noise(std::uint32_t seed, std::uint32_t slot) {
  std::uint32_t h = seed * 0x9E3779B1u + slot * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return float(h & 0xFFFFFFu) / float(0xFFFFFF);
}

}  // namespace

std::uint32_t BergShape::Seed(const IceBlock& block, std::size_t index, std::size_t count) {
  return block.id >= 0 ? std::uint32_t(block.id) : 0x80000000u + std::uint32_t(count - index);
}

void BergShape::Outline(const IceBlock& block, std::uint32_t seed, float time,
                        std::vector<engine::Vector2>& outline) {
  outline.clear();
  const float thickness = std::max(block.thickness, MIN_DRAWN_THICKNESS);
  const float width = block.eastWall - block.westWall;
  const float share = MIN_WIDTH_SHARE + (MAX_WIDTH_SHARE - MIN_WIDTH_SHARE) * Noise(seed, 5);
  const float halfWidth = 0.5f * share * width;
  // Off the middle of its piece by up to the water it leaves, so the row is not even.
  const float shift = 0.5f * (1.0f - share) * width * (2.0f * Noise(seed, 6) - 1.0f);
  // Floating ice shows a tenth of itself above the sea; the rest is under it.
  const float top = ice::FLOAT_RATIO * thickness;
  const float keel = top - thickness;

  const float phase = 6.2831853f * Noise(seed, 0);
  // A long flat berg tilts less, so its ends lift no more than a tenth of its thickness.
  const float steadiness =
      std::min(1.0f, 0.1f * thickness / std::max(halfWidth * (REST_TILT + ROCK), 1e-6f));
  const float tilt = steadiness * (REST_TILT * (2.0f * Noise(seed, 1) - 1.0f) +
                                   ROCK * std::sin(0.9f * time + phase));
  const float rise = BOB * std::sin(1.3f * time + phase * 1.7f);

  // Keel narrower than the waterline, sides that lean in, then the broken top, east to west.
  const float keelHalf = halfWidth * (0.7f + 0.15f * Noise(seed, 2));
  outline.push_back({-keelHalf, keel});
  outline.push_back({keelHalf, keel});
  outline.push_back({halfWidth, keel + thickness * (0.45f + 0.2f * Noise(seed, 3))});
  outline.push_back({halfWidth * 0.97f, top * 0.6f});
  for (int k = 0; k < TOP_POINTS; ++k) {
    float share = 1.0f - 2.0f * float(k + 1) / float(TOP_POINTS + 1);
    // Peaks up to three times the freeboard, dips to just over half of it: a top of its own.
    float height = top * (0.6f + 2.4f * Noise(seed, 10 + std::uint32_t(k)));
    outline.push_back({halfWidth * 0.95f * share, height});
  }
  outline.push_back({-halfWidth * 0.97f, top * 0.6f});
  outline.push_back({-halfWidth, keel + thickness * (0.45f + 0.2f * Noise(seed, 4))});

  const float c = std::cos(tilt);
  const float s = std::sin(tilt);
  for (engine::Vector2& p : outline)
    p = {block.center + shift + c * p.x - s * p.y, s * p.x + c * p.y + rise};
}

}  // namespace glacium
