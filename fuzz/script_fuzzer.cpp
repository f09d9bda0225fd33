// A headless input script.
#include "engine/input/script.h"
#include "fuzz/fuzz_file.h"

// Parses straight from memory; Folder() is called only for its side effect of quieting the log.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glacium::fuzz::Folder();
  std::string error;
  engine::Script::Parse(glacium::fuzz::Text(data, size), "fuzz.txt", &error);
  return 0;
}
