// The settings file: read, then saved again as the game does after a change.
#include "engine/store/settings_store.h"
#include "fuzz/fuzz_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string path = glacium::fuzz::WriteInput("settings.json", data, size);
  engine::SettingsStore store(path);
  // A change that cannot overflow whatever the file held.
  store.SetInt("Points", store.GetInt("Points") == 0 ? 1 : 0);
  store.Save();
  return 0;
}
