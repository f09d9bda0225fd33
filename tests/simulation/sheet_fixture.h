#pragma once

#include "simulation/glacium_system.h"
#include "simulation/ice_velocity.h"

namespace glacium::testing {

/// A flat height for a test; a temporary lives long enough for the call it is passed to.
class Flat {
 public:
  explicit Flat(float height) : curve_({{0.0f, height, 0.0f, 0.0f}}), lookup_(curve_) {}
  Flat(const Flat&) = delete;
  Flat& operator=(const Flat&) = delete;
  operator const HeightLookup&() const { return lookup_; }  // NOLINT: stands in for a lookup

 private:
  engine::Curve curve_;
  HeightLookup lookup_;
};

/// A block with the given walls and thickness at rest on a flat bed of height `bed`.
inline IceBlock MakeBlock(float west, float east, float thickness, float bed = 0.0f) {
  IceBlock block;
  block.Init((west + east) * 0.5f, west, east, thickness, 0.0f, 0.0f, Flat(bed), false);
  return block;
}

}  // namespace glacium::testing
