#include "play/level_start.h"

#include "simulation/ice_velocity.h"

namespace glacium {

namespace {

void CopyIntoGlaciumSystem(const Level& level, GlaciumSystem& system) {
  system.currentInputVolumeRate = level.inputVolume;
  system.currentMeltRate = level.meltRate;
  system.currentSurfaceMeltRate = level.surfaceMeltRate;
  system.bedrockCurve = level.bedrock;
  system.siderockCurve = level.siderock;
  system.enableInputVolume = level.enableInputVolume;
  system.enableMeltRate = level.enableMeltRate;
  system.enableSurfaceMeltRate = level.enableSurfaceMeltRate;
  if (level.snapshot) system.snapshot = level.snapshot;
}

}  // namespace

void LevelStart::StartGlaciumSystem(const Level& level, GlaciumSystem& system) {
  // A level's ice must not depend on the levels played before it in the same run.
  IceVelocity::Reset();
  CopyIntoGlaciumSystem(level, system);
  system.BeginGlaciumSystem();
  system.greenlandMode = level.greenlandMode;
  system.BeginGlaciumSystem();
}

}  // namespace glacium
