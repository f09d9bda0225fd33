#pragma once

#include "engine/core/component.h"

namespace glacium {

/// Hides its object in classroom levels and shows it otherwise, once, when started.
class DisableInClassroomMode : public engine::Component {
 public:
  void Start() override;
};

}  // namespace glacium
