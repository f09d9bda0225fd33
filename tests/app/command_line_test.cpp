#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct RunResult {
  int status = -1;
  std::string output;  // standard output and standard error together
};

RunResult RunGlacium(const std::string& arguments) {
  std::string command = std::string(GLACIUM_BINARY) + " " + arguments + " 2>&1";
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  std::array<char, 4096> buffer{};
  while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe))
    result.output.append(buffer.data(), n);
  int status = pclose(pipe);
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(CommandLine, BadArgumentsGiveOneLineAndStatusTwo) {
  struct Case {
    const char* arguments;
    const char* mentions;
  } cases[] = {
      {"--no-such-option", "--no-such-option"},
      {"--size 12x", "--size"},
      {"--size 10x10", "--size"},
      {"--frames 0", "--frames"},
      {"--frames many", "--frames"},
      {"--frames 3 --seconds 2", "--seconds"},
      {"--scene Intro --level 1", "--level"},
      {"--frame-dt 5", "--frame-dt"},
      {"--renderer opengl", "--renderer"},
      {"--script /nonexistent/script.txt", "--script"},
      {"--content /nonexistent/folder", "--content"},
      {"--headless --frames 1 --scene NoSuchScene", "NoSuchScene"},
      {"--headless --frames 1 --level 999", "no level file has the id 999"},
      {"--headless --frames 1 --level 1x", "--level 1x"},
  };
  for (const Case& c : cases) {
    RunResult run = RunGlacium(c.arguments);
    EXPECT_EQ(run.status, 2) << c.arguments << "\n" << run.output;
    EXPECT_NE(run.output.find(c.mentions), std::string::npos) << c.arguments << "\n" << run.output;
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
  }
}

TEST(CommandLine, ABrokenLevelFileStopsALevelRunWithOneLine) {
  std::filesystem::path content = std::filesystem::path(testing::TempDir()) / "broken_content";
  std::filesystem::create_directories(content / "levels");
  std::ofstream(content / "levels" / "1-broken.json") << R"({"id": 1, "meltRate": "fast"})";
  RunResult run = RunGlacium("--headless --frames 1 --level 1 --content " + content.string());
  std::filesystem::remove_all(content);
  EXPECT_EQ(run.status, 2) << run.output;
  EXPECT_NE(run.output.find("1-broken.json"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("meltRate"), std::string::npos) << run.output;
  EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
}

TEST(CommandLine, HeadlessRunEndsWithTheSummaryLine) {
  RunResult run = RunGlacium("--headless --frames 10");
  ASSERT_EQ(run.status, 0) << run.output;
  std::string last = run.output.substr(run.output.rfind('{'));
  EXPECT_EQ(last.rfind("{\"scene\":", 0), 0u) << last;
  EXPECT_NE(last.find("\"frames\":10"), std::string::npos) << last;
  EXPECT_NE(last.find("\"rates\":"), std::string::npos) << last;
}

}  // namespace
