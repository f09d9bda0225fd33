/*
 * Checks the one-line summary that LessonsPage::Line builds from a Level: id, name and the start
 * of the description. One test runs a table of plain texts through it. The other puts locale keys
 * in the Level and switches language between two calls on the same object, so the text has to be
 * looked up at each call and not kept in the Level.
 */
#include "scenes/lessons_page.h"

#include <gtest/gtest.h>

#include "tests/locale/scratch_locale.h"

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
  // The cut falls after the first full stop or question mark, or before a line break. Without any
  // of these the whole text stays, and an empty description still leaves the "4. Trough: " prefix.
  for (const Case& c : cases) {
    Level level;
    level.id = 4;
    level.name = "Trough";
    level.description = c.description;
    EXPECT_EQ(LessonsPage::Line(level), c.line);
  }
}

// The first sentence is cut from the description as the language has it.
TEST(LessonsPage, ALevelsKeysGiveTheLineInTheCurrentLanguage) {
  // The es table has no lessons.line, yet the Spanish result keeps the same shape, so the pattern
  // must still be found when the current language lacks it.
  ScratchLocale texts(
      {{"en", R"({"lessons":{"line":"{0}. {1}: {2}"},
                  "level":{"4":{"name":"Trough","description":"It sinks. Then it floats."}}})"},
       {"es", R"({"level":{"4":{"name":"La fosa","description":"Se hunde. Luego flota."}}})"}});
  Level level;
  level.id = 4;
  level.name = "level.4.name";
  level.description = "level.4.description";
  EXPECT_EQ(LessonsPage::Line(level), "4. Trough: It sinks.");
  ASSERT_TRUE(Locale::Use("es"));
  EXPECT_EQ(LessonsPage::Line(level), "4. La fosa: Se hunde.");
}

}  // namespace
}  // namespace glacium
