#include "scenes/build_order.h"

#include "engine/core/engine.h"

namespace glacium {

void RegisterScenes(engine::Engine& engine) {
  // The title card stands alone until the menus arrive.
  engine.RegisterScene("Intro", [](engine::Scene&) {});
}

}  // namespace glacium
