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
// Water kept between a berg's lowest point and the bed, in world units.
constexpr float BED_CLEARANCE = 0.1f;
// Places across a berg's reach where the bed is read; the bed's curves are far smoother.
constexpr int BED_SAMPLES = 9;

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

float WidthShare(std::uint32_t seed) {
  return MIN_WIDTH_SHARE + (MAX_WIDTH_SHARE - MIN_WIDTH_SHARE) * Noise(seed, 5);
}

/// Off the middle of its stretch by up to the water it leaves, so the row is not even.
float Shift(std::uint32_t seed, float width) {
  return 0.5f * (1.0f - WidthShare(seed)) * width * (2.0f * Noise(seed, 6) - 1.0f);
}

/// The thickness the berg `body` may have so that its lowest point, tilted and bobbing, keeps
/// clear of the bed everywhere across its reach (a tilt moves its corners sideways a little).
float ThicknessClearOfBed(const BergShape::Body& body, std::uint32_t seed,
                          const HeightLookup& bedrock) {
  const float width = body.east - body.west;
  const float middle = 0.5f * (body.west + body.east) + Shift(seed, width);
  const float reach = 0.5f * WidthShare(seed) * width + std::sin(REST_TILT + ROCK) * body.thickness;
  float bed = bedrock(middle - reach);
  for (int k = 1; k < BED_SAMPLES; ++k)
    bed = std::max(bed, bedrock(middle - reach + 2.0f * reach * float(k) / (BED_SAMPLES - 1)));
  return -bed - BOB - BED_CLEARANCE;
}

}  // namespace

BergShape::Body BergShape::Afloat(const IceBlock& block) {
  return {block.westWall, block.eastWall, std::max(block.thickness, MIN_DRAWN_THICKNESS)};
}

std::optional<BergShape::Body> BergShape::InWater(const IceBlock& block, std::uint32_t seed,
                                                  const HeightLookup& bedrock) {
  const Body afloat = Afloat(block);
  Body best = afloat;
  best.thickness = 0.0f;
  // The whole stretch first, then its halves and quarters: the first that fits is drawn, or
  // else the one with the most water under it.
  for (int parts : {1, 2, 4}) {
    const float step = (afloat.east - afloat.west) / float(parts);
    for (int k = 0; k < parts; ++k) {
      Body part{afloat.west + step * float(k), afloat.west + step * float(k + 1), afloat.thickness};
      part.thickness = std::min(afloat.thickness, ThicknessClearOfBed(part, seed, bedrock));
      if (part.thickness >= afloat.thickness) return part;
      if (part.thickness > best.thickness) best = part;
    }
  }
  if (best.thickness < MIN_SHALLOW_THICKNESS) return std::nullopt;
  return best;
}

std::uint32_t BergShape::Seed(const IceBlock& block, std::size_t index, std::size_t count) {
  return block.id >= 0 ? std::uint32_t(block.id) : 0x80000000u + std::uint32_t(count - index);
}

void BergShape::Outline(const Body& body, std::uint32_t seed, float time,
                        std::vector<engine::Vector2>& outline) {
  outline.clear();
  const float thickness = body.thickness;
  const float width = body.east - body.west;
  const float halfWidth = 0.5f * WidthShare(seed) * width;
  const float center = 0.5f * (body.west + body.east) + Shift(seed, width);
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
  for (engine::Vector2& p : outline) p = {center + c * p.x - s * p.y, s * p.x + c * p.y + rise};
}

}  // namespace glacium
