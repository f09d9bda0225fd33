#include "simulation/ice_block.h"

#include <algorithm>

#include "simulation/glacium_system.h"

namespace glacium {

void IceBlock::UpdateSurface(const HeightLookup& bedrock) {
  float bed = bedrock(center);
  float groundedHeight = thickness + bed;
  float floatingHeight = GlaciumSystem::FLOAT_RATIO * thickness;
  elevation = std::max(groundedHeight, floatingHeight);
  grounded = groundedHeight > floatingHeight;
}

void IceBlock::ApplyCalving() {
  if (!grounded) {
    if (isBerg) {
      destroyFlag = true;
    } else {
      isBerg = willCalve && thickness < GlaciumSystem::CALVING_THRESHOLD;
    }
  }
  if (thickness < minimumThickness) {
    destroyFlag = true;
    thickness = 0.0f;
  }
}

float IceBlock::SurfaceMelt(float surfaceMeltRate) const {
  float e = elevation;
  return std::max(0.0f, surfaceMeltRate - 0.001f * e - 0.01f * e * e);
}

float IceBlock::Move(float deltaTime) {
  float w0 = westWall;
  float e0 = eastWall;
  float vw = westVelocity;
  float ve = eastVelocity;
  eastWall = e0 + ve * deltaTime;
  center = center + (vw + ve) * 0.5f * deltaTime;
  westWall = w0 + vw * deltaTime;
  return std::min(1.0f, (ve - vw) * deltaTime / (e0 - w0));
}

void IceBlock::Stretch(float stretch) {
  thickness = thickness - thickness * stretch;
}

void IceBlock::OceanMelt(float deltaTime, float meltRate) {
  // `grounded` still holds the previous surface update: only ice that floated melts.
  if (!grounded) thickness = thickness - std::min(thickness, thickness * meltRate * deltaTime);
}

void IceBlock::Advection(float deltaTime, const HeightLookup& bedrock, float meltRate) {
  Stretch(Move(deltaTime));
  OceanMelt(deltaTime, meltRate);
  UpdateSurface(bedrock);
  ApplyCalving();
}

void IceBlock::Advection(float deltaTime, const HeightLookup& bedrock, float meltRate,
                         float surfaceMeltRate) {
  float stretch = Move(deltaTime);
  float surfaceMelt = SurfaceMelt(surfaceMeltRate);
  Stretch(stretch);
  thickness = thickness - std::min(thickness, surfaceMelt * deltaTime);
  OceanMelt(deltaTime, meltRate);
  UpdateSurface(bedrock);
  ApplyCalving();
}

void IceBlock::PostGroundingLineShrink(float factor) {
  if (grounded) thickness = thickness - thickness * factor;
}

void IceBlock::Init(float center_, float westWall_, float eastWall_, float thickness_,
                    float westVelocity_, float eastVelocity_, const HeightLookup& bedrock,
                    bool willCalve_) {
  center = center_;
  westWall = westWall_;
  eastWall = eastWall_;
  thickness = thickness_;
  westVelocity = westVelocity_;
  eastVelocity = eastVelocity_;
  UpdateSurface(bedrock);
  isBerg = false;
  willCalve = willCalve_;
}

IceBlock IceBlock::Copy() const {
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
