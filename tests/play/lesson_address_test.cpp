/*
 * Checks which lesson file names NameProblem takes, where an empty answer means taken and other
 * text is the refusal, and that PathOf puts a name under FOLDER.
 */
#include "play/lesson_address.h"

#include <gtest/gtest.h>

#include <string>

namespace glacium {
namespace {

TEST(LessonAddress, OnlyAPlainJsonFileNameBesideTheGameIsTaken) {
  // The long name is 61 letters plus the five characters of ".json", 66 in all and over the limit
  // of 64. The two addresses also contain slashes, yet must be refused as addresses rather than as
  // folders.
  struct Case {
    std::string name;
    const char* problem;  // the start of the refusal; empty when taken
  } cases[] = {
      {"marine-ice-sheet.json", ""},
      {"class_5B.v2.json", ""},
      {"", "no file name"},
      {std::string(61, 'a') + ".json", "longer than 64"},
      {"https://example.org/x.json", "an address"},
      {"//example.org/x.json", "an address"},
      {"lessons/x.json", "a folder"},
      {"..\\x.json", "a folder"},
      {"/etc/x.json", "a folder"},
      {"..json", "a file name may not"},
      {"a..json", "a file name may not"},
      {".hidden.json", "a file name may not"},
      {"x%2Fy.json", "only letters"},
      {"l\u00e6rer.json", "only letters"},
      {"lesson json", "only letters"},
      {"javascript:x.json", "only letters"},
      {"lesson.txt", "a lesson file name ends in .json"},
      {".json", "a file name may not"},
      {"lesson.json.exe", "a lesson file name ends in .json"},
  };
  for (const Case& c : cases) {
    const std::string problem = LessonAddress::NameProblem(c.name);
    // Needs its own branch: every string starts with the empty string, so the prefix test below
    // would pass for any refusal.
    if (*c.problem == '\0')
      EXPECT_EQ(problem, "") << c.name;
    else
      EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.name << ": " << problem;
  }
  EXPECT_EQ(LessonAddress::PathOf("a.json"), std::string(LessonAddress::FOLDER) + "/a.json");
}

}  // namespace
}  // namespace glacium
