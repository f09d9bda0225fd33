// An animator controller with its clips, parsed from text.
#include "engine/anim/animator_controller.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glacium::fuzz::Folder();
  std::string error;
  engine::AnimatorController::Parse(glacium::fuzz::Text(data, size), "fuzz.json", &error);
  return 0;
}
