#pragma once

#include "engine/core/component.h"
#include "play/level.h"

namespace glacium {

/// Carries a chosen level across a scene load: its object survives the load, hands the level to
/// the new scene's game manager once every object of that scene exists and before any starts,
/// and is then destroyed at the end of that frame (so components that look for it when they
/// start still find it).
class LoadLevelScript : public engine::Component {
 public:
  /// Name of the carrier's object, which components of the new scene look for.
  static constexpr const char* CARRIER_NAME = "LoadScene";

  /// The level handed to the next scene's game manager.
  Level levelDetails;

  /// The carrier in the loaded scenes, also while it waits for the end of the frame to go; or
  /// null.
  static LoadLevelScript* Find();

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnSceneLoaded();

  int listenerId = 0;
};

}  // namespace glacium
