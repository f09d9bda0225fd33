// The mini-game's layout file.
#include "fuzz/fuzz_file.h"
#include "scenes/duck_drop_layout_file.h"

// Overwrites duckdrop.json in the process's folder with the input, then reads it back, ignoring
// the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glacium::DuckDropLayoutFile::Read(glacium::fuzz::WriteInput("duckdrop.json", data, size));
  return 0;
}
