#include "scenes/lessons_page.h"

#include <gtest/gtest.h>

namespace glacium {
namespace {

TEST(LessonsPage, EachLineGivesTheIdTheNameAndTheFirstSentenceOnly) {
  struct Case {
    const char* description;
    const char* line;
  } cases[] = {
      {"Snow builds the sheet. Then it flows.", "4. Trough: Snow builds the sheet."},
      {"Where does it float? Try it.", "4. Trough: Where does it float?"},
      {"No clock here\nWhat moves the line?", "4. Trough: No clock here"},
      {"No full stop", "4. Trough: No full stop"},
      {"", "4. Trough: "},
  };
  for (const Case& c : cases) {
    Level level;
    level.id = 4;
    level.name = "Trough";
    level.description = c.description;
    EXPECT_EQ(LessonsPage::Line(level), c.line);
  }
}

}  // namespace
}  // namespace glacium
