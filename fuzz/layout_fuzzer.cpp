// The level scene's layout file.
#include "fuzz/fuzz_file.h"
#include "scenes/test_scene_layout_file.h"

// Goes through a real file under scenes, since the reader takes a path; the result is ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glacium::TestSceneLayoutFile::Read(
      glacium::fuzz::WriteInput("scenes/test-scene.json", data, size));
  return 0;
}
