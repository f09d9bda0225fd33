#pragma once

#include <vector>

#include "simulation/ice_block.h"

namespace glacium {

/// A stored settled ice sheet: copies of every block, from the divide seawards, and the rates in
/// force when it was taken. It owns its blocks; the running model only ever holds copies.
struct GlaciumSnapshot {
  bool isGreenland = false;
  std::vector<IceBlock> iceBlockArray;
  float snowInput = 0.0f;
  float snowMelt = 0.0f;
  float waterMelt = 0.0f;
};

}  // namespace glacium
