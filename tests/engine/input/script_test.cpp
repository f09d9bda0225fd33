/*
 * Checks the parser for input scripts: which lines it refuses and with what exact message, which
 * key names it knows, and how it orders the events it returns. A table of bad lines feeds one
 * parameterised test, and the last test starts the real program with a broken script to see its
 * exit status.
 */
#include "engine/input/script.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/engine/child_process.h"
#include "tests/own_temp_path.h"

namespace engine {
namespace {

// One refused script and the complete message expected for it, compared word for word.
struct BadLine {
  const char* text;
  const char* error;
};

class ScriptParseErrorTest : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParseErrorTest, NamesFileAndLine) {
  std::string error;
  EXPECT_FALSE(Script::Parse(GetParam().text, "level.txt", &error));
  EXPECT_EQ(error, GetParam().error);
}

// Comments and blank lines count towards the line number: in the first row the faulty line is the
// third, and the message says 3. A bad line after a good one is still reported by its own number.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParseErrorTest,
    testing::Values(BadLine{"# start\n\n0 quit extra\n", "level.txt:3: quit takes no arguments"},
                    BadLine{"0 jump\n", "level.txt:1: unknown verb \"jump\""},
                    BadLine{"soon quit\n", "level.txt:1: \"soon\" is not a time in seconds"},
                    BadLine{"-1 quit\n", "level.txt:1: \"-1\" is not a time in seconds"},
                    BadLine{"0 mouse-down 10\n", "level.txt:1: mouse-down needs X Y in pixels"},
                    BadLine{"0 mouse-move 1 2 3\n", "level.txt:1: mouse-move needs X Y in pixels"},
                    BadLine{"0 quit\n1 touch-down 1.5 2 3\n",
                            "level.txt:2: touch-down needs ID X Y (a whole-number ID, pixels)"},
                    BadLine{"0 click   # nothing after the verb\n",
                            "level.txt:1: click needs an argument"},
                    BadLine{"0 key-down Tab\n1 key-up Enter\n",
                            "level.txt:2: unknown key \"Enter\" (keys go by their SDL names: "
                            "Return, Space, Tab, Escape, Up, Left Shift, A, 1...)"}));

// The keys of keyboard play, by the names SDL gives them in a window (any case).
TEST(Script, KnowsTheKeysOfKeyboardPlay) {
  std::string text;
  for (const char* key : {"Tab", "Left Shift", "Right Shift", "Return", "Keypad Enter", "Space",
                          "space", "Up", "Down", "Left", "Right", "Escape", "1", "Keypad 3"})
    text += std::string("0 key-down ") + key + "\n";
  std::string error;
  auto script = Script::Parse(text, "keys.txt", &error);
  ASSERT_TRUE(script) << error;
  // One event for each of the 14 names in the list, "Space" and "space" both included.
  EXPECT_EQ(script->events().size(), 14u);
}

TEST(Script, ReadsEveryVerbInTimeOrder) {
  std::string error;
  auto script = Script::Parse(
      "1.5 click Play Button  # names may have spaces\n"
      "0.5 touch-move 2 30.5 40\n"
      "0.5 key-down Left Shift\n"
      "2 screenshot out.png\n"
      "3 quit\n",
      "s.txt", &error);
  ASSERT_TRUE(script) << error;
  // Events are sorted by time: the two at 0.5 come first, then the click at 1.5, although the
  // click is on the first line.
  const auto& e = script->events();
  ASSERT_EQ(e.size(), 5u);
  EXPECT_EQ(e[0].verb, Script::Verb::TOUCH_MOVE);
  EXPECT_EQ(e[0].id, 2);
  EXPECT_FLOAT_EQ(e[0].x, 30.5f);
  EXPECT_EQ(e[1].argument, "Left Shift");  // same time: file order
  EXPECT_EQ(e[2].argument, "Play Button");
  // Sorting does not renumber: the event keeps the line it was written on.
  EXPECT_EQ(e[2].line, 1);
  EXPECT_EQ(e[4].verb, Script::Verb::QUIT);
}

TEST(Script, GlaciumStopsOnABadScriptWithStatusTwo) {
  auto path = glacium::testing_support::OwnTempPath("glacium_bad_script.txt");
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // child process reads it.
  std::ofstream(path) << "0 click Play\n0.5 wave 3\n";
  // Run gives -1 when the program cannot start or does not exit normally, so 2 can only be the
  // program's own exit status.
  EXPECT_EQ(testing_support::Run({GLACIUM_BINARY, "--headless", "--script", path.string()}), 2);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine
