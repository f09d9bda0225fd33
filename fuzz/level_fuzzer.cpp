// A level file, read as a level start reads it, its bedrock drawn as the level scene draws it,
// then a few fixed steps of its model.
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "fuzz/fuzz_file.h"
#include "play/level_file.h"
#include "play/level_start.h"
#include "presentation/curve_to_sprite.h"
#include "simulation/glacium_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glacium;
  LevelFile::Result read = LevelFile::Read(fuzz::WriteInput("levels/1-fuzz.json", data, size));
  if (!read.level) return 0;
  engine::Engine engine;
  engine::GameObject* object = engine.activeScene().CreateGameObject("GlaciumSystem");
  GlaciumSystem& system = *object->AddComponent<GlaciumSystem>();
  auto* bedrock = engine.activeScene().CreateGameObject("Bedrock")->AddComponent<CurveToSprite>();
  bedrock->GenerateTexture(&read.level->bedrock, 20, -15);
  LevelStart::StartGlaciumSystem(*read.level, system);
  engine.RunFixedSteps(20);
  return 0;
}
