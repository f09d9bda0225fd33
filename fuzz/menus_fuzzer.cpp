// The map, links and menus files: one input is tried as each of the three.
#include "fuzz/fuzz_file.h"
#include "scenes/menu_content.h"
#include "scenes/scene_content.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glacium;
  SceneContent::SetRoot(fuzz::Folder().string());
  std::string error;
  fuzz::WriteInput("map.json", data, size);
  MenuContent::ReadMap(&error);
  fuzz::WriteInput("links.json", data, size);
  MenuContent::ReadLinks(&error);
  fuzz::WriteInput("scenes/menus.json", data, size);
  MenuContent::ReadMenus(&error);
  return 0;
}
