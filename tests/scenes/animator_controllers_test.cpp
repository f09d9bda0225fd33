#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "behaviours/state_behaviours.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"

namespace glacium {
namespace {

// Every controller the templates and scenes use must load: a broken one only logs a line at run
// time and leaves its creature still, which no other test would notice.
TEST(AnimatorControllers, EveryShippedControllerLoads) {
  StateBehaviours::Register();
  int errors = 0;
  engine::Log::SetListener([&](engine::Log::Level level, const std::string&) {
    if (level == engine::Log::Level::ERROR) ++errors;
  });
  const auto folder = std::filesystem::path(engine::AssetFolder::Path("anim"));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    std::string relative = "anim/" + entry.path().filename().string();
    EXPECT_NE(engine::AnimatorController::Load(relative), nullptr) << relative;
  }
  engine::Log::SetListener({});
  EXPECT_EQ(errors, 0);
}

}  // namespace
}  // namespace glacium
