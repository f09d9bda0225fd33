#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace glacium {

/// Shows `target` exactly while the stored teacher mode is on, following the setting each
/// frame, so teachers' tools never show to a child playing without it.
class TeacherModeView : public engine::Component {
 public:
  /// Another object than this component's own, which must stay active to follow the setting.
  engine::Ref<engine::GameObject> target;

  void Awake() override;
  void Update() override;

 private:
  void Follow();
};

}  // namespace glacium
