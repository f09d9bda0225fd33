// A language file, and a text of it filled in as the game fills its texts.
#include "fuzz/fuzz_file.h"
#include "locale/locale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool folder = [] {
    std::filesystem::create_directories(glacium::fuzz::Folder() / "locale");
    return true;
  }();
  (void)folder;
  glacium::Locale::SetFolder(glacium::fuzz::Folder() / "locale");
  glacium::fuzz::WriteInput("locale/xx.json", data, size);
  if (glacium::Locale::Use("xx")) {
    for (const char* key : {"a", "menu.play", "result.best"})
      glacium::Locale::Format(key, 12, 3.5f, "text");
  }
  return 0;
}
