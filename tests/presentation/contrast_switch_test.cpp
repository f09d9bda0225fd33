#include "presentation/contrast_switch.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"

namespace glacium {
namespace {

// Followers hear the look before the first picture and then only when the switch flips, so a
// screen's colours follow a change made in its own pause menu without being set every frame.
TEST(ContrastSwitch, TellsTheLookAtStartAndAgainOnlyWhenItFlips) {
  engine::Engine engine;
  auto* contrast = engine.activeScene().CreateGameObject("Switch")->AddComponent<ContrastSwitch>();
  std::vector<bool> told;
  contrast->Follow([&told](bool high) { told.push_back(high); });
  engine.RunFrame(0.02);
  engine.RunFrame(0.02);
  EXPECT_EQ(told, std::vector<bool>{false});
  engine::Application::SetHighContrast(true);
  engine.RunFrame(0.02);
  engine.RunFrame(0.02);
  EXPECT_EQ(told, (std::vector<bool>{false, true}));

  std::vector<bool> late;
  contrast->Follow([&late](bool high) { late.push_back(high); });
  engine.RunFrame(0.02);
  EXPECT_EQ(late, std::vector<bool>{true}) << "a follower added later hears the look too";
  engine::Application::SetHighContrast(false);
  engine.RunFrame(0.02);
  EXPECT_EQ(told, (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(late, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace glacium
