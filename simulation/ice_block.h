#pragma once

#include <algorithm>

#include "simulation/height_lookup.h"
#include "simulation/ice_constants.h"

namespace glacium {

/// One column of ice of the flow-line model. It owns its geometry and the rules by which it thins,
/// melts, floats, calves and is emptied; it knows nothing of its neighbours. The rules run for
/// every block every step, so they are inline.
struct IceBlock {
  float center = 0.0f;
  float westWall = 0.0f;
  float eastWall = 0.0f;
  float westVelocity = 0.0f;
  float eastVelocity = 0.0f;
  float thickness = 0.0f;
  float elevation = 0.0f;
  /// Carried along by copies and snapshots; no rule computes it.
  float mass = 0.0f;
  bool grounded = false;
  bool isBerg = false;
  bool willCalve = false;
  bool destroyFlag = false;
  float minimumUV1 = -1.0f;
  float minimumUV2 = -1.0f;
  /// Below this thickness the block is emptied. Not stored in snapshots.
  float minimumThickness = 0.1f;
  /// Identity given by the driver that created the block, so riders can find it again after the
  /// list shifts; -1 for blocks the driver did not create (copies, snapshots). Not stored.
  int id = -1;

  /// The mean of the two wall velocities.
  float CenterVelocity() const { return (westVelocity + eastVelocity) * 0.5f; }

  /// Ice that floats. A block with no ice is neither grounded nor floating ice.
  bool Floating() const { return !grounded && thickness > 0.0f; }
  /// The sea reaches this block's place: it floats, or it holds no ice and its surface, the bed or
  /// the sea, lies at sea level.
  bool OpenToSea() const { return Floating() || (thickness <= 0.0f && elevation <= 0.0f); }

  /// Recomputes `elevation` and `grounded` from the bed under the centre; a block whose grounded
  /// and floating heights are equal floats, and one with no ice is not grounded.
  void UpdateSurface(const HeightLookup& bedrock) {
    float bed = bedrock(center);
    float groundedHeight = thickness + bed;
    float floatingHeight = ice::FLOAT_RATIO * thickness;
    elevation = std::max(groundedHeight, floatingHeight);
    grounded = thickness > 0.0f && groundedHeight > floatingHeight;
  }
  /// Floating candidates thinner than the calving threshold become bergs, bergs still floating
  /// are flagged, and blocks thinner than `minimumThickness` are emptied and flagged. An emptied
  /// block is left as open bed or open water: its surface drops to the bed or to sea level.
  void ApplyCalving() {
    // An emptied block on land is no berg.
    if (OpenToSea()) {
      if (isBerg) {
        destroyFlag = true;
      } else {
        isBerg = willCalve && thickness < ice::CALVING_THRESHOLD;
      }
    }
    if (thickness < minimumThickness) {
      destroyFlag = true;
      elevation = std::max(0.0f, elevation - thickness);
      thickness = 0.0f;
      grounded = false;
    }
  }
  /// The surface thinning rate at the current elevation; never below 0.
  float SurfaceMelt(float surfaceMeltRate) const {
    float e = elevation;
    return std::max(0.0f, surfaceMeltRate - 0.001f * e - 0.01f * e * e);
  }
  /// One step of motion, stretching and ocean melt (standard model).
  void Advection(float deltaTime, const HeightLookup& bedrock, float meltRate) {
    Stretch(Move(deltaTime));
    OceanMelt(deltaTime, meltRate);
    UpdateSurface(bedrock);
    ApplyCalving();
  }
  /// One step of motion, stretching, surface melt and ocean melt (Greenland model).
  void Advection(float deltaTime, const HeightLookup& bedrock, float meltRate,
                 float surfaceMeltRate) {
    float stretch = Move(deltaTime);
    float surfaceMelt = SurfaceMelt(surfaceMeltRate);  // at the elevation before this step
    Stretch(stretch);
    thickness = thickness - std::min(thickness, surfaceMelt * deltaTime);
    OceanMelt(deltaTime, meltRate);
    UpdateSurface(bedrock);
    ApplyCalving();
  }
  /// Removes the fraction `factor` of the thickness of a grounded block; floating ones are kept.
  void PostGroundingLineShrink(float factor) {
    if (grounded) thickness = thickness - thickness * factor;
  }
  /// Sets up a new block; fields not named here keep their values.
  void Init(float center, float westWall, float eastWall, float thickness, float westVelocity,
            float eastVelocity, const HeightLookup& bedrock, bool willCalve);
  /// A fresh block with this one's state; the texture bounds and the id start again at -1.
  IceBlock Copy() const;

 private:
  /// Moves the walls and the centre; returns the stretch over the width before the move.
  float Move(float deltaTime) {
    float w0 = westWall;
    float e0 = eastWall;
    float vw = westVelocity;
    float ve = eastVelocity;
    eastWall = e0 + ve * deltaTime;
    center = center + (vw + ve) * 0.5f * deltaTime;
    westWall = w0 + vw * deltaTime;
    return std::min(1.0f, (ve - vw) * deltaTime / (e0 - w0));
  }
  void Stretch(float stretch) { thickness = thickness - thickness * stretch; }
  void OceanMelt(float deltaTime, float meltRate) {
    // `grounded` still holds the previous surface update: only ice that floated melts.
    if (!grounded) thickness = thickness - std::min(thickness, thickness * meltRate * deltaTime);
  }
};

}  // namespace glacium
