// A language file of locale/.
#include "fuzz/fuzz_file.h"
#include "locale/locale.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glacium::Locale::FileProblem(glacium::fuzz::WriteInput("de.json", data, size));
  return 0;
}
