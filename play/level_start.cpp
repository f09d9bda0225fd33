#include "play/level_start.h"

namespace glacium {

void LevelStart::CopyIntoGlaciumSystem(const Level& level, GlaciumSystem& system) {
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

void LevelStart::StartGlaciumSystem(const Level& level, GlaciumSystem& system) {
  CopyIntoGlaciumSystem(level, system);
  system.BeginGlaciumSystem();
  system.greenlandMode = level.greenlandMode;
  system.BeginGlaciumSystem();
}

}  // namespace glacium
