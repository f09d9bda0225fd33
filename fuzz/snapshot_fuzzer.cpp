// A snapshot file.
#include "fuzz/fuzz_file.h"
#include "simulation/snapshot_file.h"

// Writes the input into the snapshots subfolder, which Folder() has created, and reads it from
// there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glacium::SnapshotFile::Read(glacium::fuzz::WriteInput("snapshots/fuzz.json", data, size));
  return 0;
}
