/*
 * Fills in a new block and duplicates an existing one field by field.
 */
#include "simulation/ice_block.h"

namespace glacium {

void IceBlock::Init(float center_, float westWall_, float eastWall_, float thickness_,
                    float westVelocity_, float eastVelocity_, const HeightLookup& bedrock,
                    bool willCalve_) {
  center = center_;
  westWall = westWall_;
  eastWall = eastWall_;
  thickness = thickness_;
  westVelocity = westVelocity_;
  eastVelocity = eastVelocity_;
  // Must follow the centre and thickness, which it reads: thickness 10 over a bed at -5 gives
  // heights 5 and 1, so elevation 5, grounded.
  UpdateSurface(bedrock);
  isBerg = false;
  willCalve = willCalve_;
}

IceBlock IceBlock::Copy() const {
  // `minimumThickness` is not carried over either; the copy has the default 0.1.
  IceBlock copy;
  copy.center = center;
  copy.westWall = westWall;
  copy.eastWall = eastWall;
  copy.westVelocity = westVelocity;
  copy.eastVelocity = eastVelocity;
  copy.thickness = thickness;
  copy.elevation = elevation;
  copy.mass = mass;
  copy.grounded = grounded;
  copy.isBerg = isBerg;
  copy.willCalve = willCalve;
  copy.destroyFlag = destroyFlag;
  return copy;
}

}  // namespace glacium
