#pragma once

#include "engine/core/component.h"

namespace glacium {

/// Sets its animator's float "Offset" to a random value in [0, 1] when started, so copies of one
/// template do not move in step. The value comes from the decoration stream: it shifts looks only.
class AnimatorRandomAnimStart : public engine::Component {
 public:
  void Start() override;
};

}  // namespace glacium
