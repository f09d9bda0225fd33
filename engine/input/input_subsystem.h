#pragma once

#include "engine/core/subsystem.h"

namespace engine {

/// Turns `Input` over to a new frame. Register it before the event sources, whose `PollInput`
/// then applies the frame's events on top.
class InputSubsystem : public Subsystem {
 public:
  InputSubsystem();
  void PollInput() override;
};

}  // namespace engine
