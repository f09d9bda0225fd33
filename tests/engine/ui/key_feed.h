#pragma once

#include <string>
#include <vector>

#include "engine/core/subsystem.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine::testing_support {

/// Presses and lets go of the keys a test queued for the next frame, then lets its event system
/// read the frame, as the script source and the UI do in the game. Add it after an
/// `InputSubsystem`.
class KeyFeed : public Subsystem {
 public:
  std::vector<std::string> down;
  std::vector<std::string> up;
  EventSystem events;

  void PollInput() override {
    for (const std::string& key : down) Input::KeyDown(key);
    for (const std::string& key : up) Input::KeyUp(key);
    down.clear();
    up.clear();
    events.Process();
  }
  void AfterLateUpdate() override { events.SettleFocus(); }
};

}  // namespace engine::testing_support
