#pragma once

#include <string>

#include "engine/core/vector2.h"

namespace glacium {

/// What ends a tutorial step. Stored as a number; content may hold numbers outside the list.
enum class TutorialDismiss : int {
  ON_CLICK = 0,
  ON_ICE_CHANGE = 1,
  ON_TEMPERATURE_CHANGE = 2,
  ON_POINT_CHANGE = 3,
  ON_SURFACE_TEMPERATURE_CHANGE = 4,
};

/// One authored tutorial step: its message, where the label sits and what ends it.
struct TutorialDefinition {
  /// Text key of the message ("level.1.tutorial.1"), looked up when the step shows.
  std::string message;
  engine::Vector2 location;
  TutorialDismiss dismissEvent = TutorialDismiss::ON_CLICK;
  /// Text key shown instead of `message` when the level is steered by touching the screen's
  /// quarters; empty when the message fits both ways of playing.
  std::string touchMessage = {};
};

}  // namespace glacium
