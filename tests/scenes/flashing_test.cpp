// Nothing the game shows may flash more than three times a second, in either look: every loop of
// every shipped animator (goal flags, pickups, creatures) and the glints of running meltwater.
// Calving, stars and hints have no loop of their own: they appear or change once per event.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "behaviours/state_behaviours.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/platform/asset_folder.h"
#include "presentation/meltwater_view.h"

namespace glacium {
namespace {

constexpr float MOST_PER_SECOND = 3.0f;

struct Repeat {
  std::string what;
  float period;  // seconds for one round
};

std::vector<Repeat> ShippedRepeats() {
  StateBehaviours::Register();
  std::vector<Repeat> repeats{
      {"meltwater glint on a stream", MeltwaterView::STREAM_GLINT_PERIOD},
      {"meltwater glint down a fall", MeltwaterView::FALL_GLINT_PERIOD},
  };
  const auto folder = std::filesystem::path(engine::AssetFolder::Path("anim"));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = "anim/" + entry.path().filename().string();
    auto controller = engine::AnimatorController::Load(file);
    EXPECT_NE(controller, nullptr) << file;
    if (!controller) continue;
    for (const auto& layer : controller->layers())
      for (const auto& state : layer.states)
        if (state.clip && state.clip->loop() && state.timeParameter < 0 && state.speed != 0.0f)
          repeats.push_back(
              {file + " " + state.name, state.clip->length() / std::abs(state.speed)});
  }
  return repeats;
}

TEST(Flashing, NothingShippedRepeatsMoreThanThreeTimesASecond) {
  const std::vector<Repeat> repeats = ShippedRepeats();
  // The goal's flags and the glints at least: a smaller list means the search found nothing.
  EXPECT_GE(repeats.size(), 4u);
  std::cout << "| what | period (s) | per second |\n|---|---|---|\n";
  for (const Repeat& r : repeats) {
    std::cout << "| " << r.what << " | " << std::fixed << std::setprecision(2) << r.period << " | "
              << 1.0f / r.period << " |\n";
    EXPECT_GE(r.period, 1.0f / MOST_PER_SECOND) << r.what;
  }
}

}  // namespace
}  // namespace glacium
