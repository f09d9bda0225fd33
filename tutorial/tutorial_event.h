#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/vector2.h"
#include "tutorial/tutorial_definition.h"

namespace glacium {

/// One tutorial step at run time: what to show, where, and the test that ends it.
struct TutorialEvent {
  TutorialEvent(std::string message_, engine::Vector2 screenLocation_,
                std::function<bool()> dismissCheck_, TutorialDismiss dismissType_)
      : message(std::move(message_)),
        screenLocation(screenLocation_),
        dismissCheck(std::move(dismissCheck_)),
        dismissType(dismissType_) {}

  std::string message;
  engine::Vector2 screenLocation;
  std::function<bool()> dismissCheck;
  TutorialDismiss dismissType;
};

}  // namespace glacium
