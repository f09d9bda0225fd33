// The quiz questions file.
#include "fuzz/fuzz_file.h"
#include "quiz/questions_file.h"

// Replaces questions.json with the input bytes and runs the reader on that path, ignoring the
// result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  glacium::QuestionsFile::Read(glacium::fuzz::WriteInput("questions.json", data, size));
  return 0;
}
