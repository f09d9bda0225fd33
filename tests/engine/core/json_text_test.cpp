/*
 * Checks that JSON parsing turns every bad input tried here into a readable problem text instead
 * of an exception, and that misspelt keys are matched to known ones. Parsing returns an optional
 * value and fills the caller's string on failure. Beyond the library's own syntax errors, it
 * refuses deep nesting and repeated keys.
 */
#include "engine/core/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(JsonText, NestingIsBoundedOutsideStringsOnly) {
  // A depth of 3 gives "[[[]]]".
  auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // Objects and arrays share one depth count: an object around MAX_DEPTH - 1 arrays just fits, and
  // one more array is too many.
  struct Case {
    std::string text;
    bool accepted;
  } cases[] = {
      {nested(JsonText::MAX_DEPTH), true},
      {nested(JsonText::MAX_DEPTH + 1), false},
      {nested(100000), false},
      {"{\"a\":" + nested(JsonText::MAX_DEPTH - 1) + "}", true},
      {"{\"a\":" + nested(JsonText::MAX_DEPTH) + "}", false},
      // Brackets inside strings, escaped quotes included, are text.
      {"[\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"]", true},
      // Closing brackets do not buy depth back for later openings.
      {std::string(500, ']') + nested(JsonText::MAX_DEPTH + 1), false},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto parsed = JsonText::Parse<nlohmann::json>(c.text, problem);
    // The text is cut to 80 characters because one case is 200000 long.
    EXPECT_EQ(parsed.has_value(), c.accepted) << c.text.substr(0, 80) << " " << problem;
    if (!c.accepted) {
      EXPECT_FALSE(problem.empty());
    }
  }
  std::string problem;
  JsonText::Parse<nlohmann::json>(nested(5000), problem);
  // The limit is spelled out in this message, so changing MAX_DEPTH means changing the expected
  // text too.
  EXPECT_EQ(problem.rfind("nested more than 64 levels deep", 0), 0u) << problem;
}

TEST(JsonText, EveryLibraryFailureComesBackAsAMessage) {
  // In order: no text, an unclosed object, a trailing comma, two numbers beyond the range of a
  // double, a byte that is invalid UTF-8, a cut-off literal and a short escape.
  const char* texts[] = {"",    "{",        "[1,]", "1e400", "-1e400", "{\"a\":\"\xff\"}",
                         "nul", "\"\\u12\""};
  for (const char* text : texts) {
    std::string problem;
    EXPECT_FALSE(JsonText::Parse<nlohmann::json>(text, problem)) << text;
    EXPECT_FALSE(problem.empty()) << text;
    // The library's own exception prefix must not reach the reader.
    EXPECT_EQ(problem.find("[json.exception"), std::string::npos) << problem;
  }
}

TEST(JsonText, AKeyGivenTwiceInOneObjectIsRefusedWithWhereItIs) {
  struct Case {
    const char* text;
    const char* problem;  // empty: accepted
  } cases[] = {
      {R"({"isCorrect":true,"isCorrect":false})", R"(the key "isCorrect" is given twice in $)"},
      {R"({"questions":[{"ID":1},{"ID":2,"answer1":{"content":"a","isCorrect":true,"isCorrect":false}}]})",
       R"(the key "isCorrect" is given twice in $.questions[1].answer1)"},
      {R"([[1,2],[3],{"a":[{},{"b":0,"b":1}]}])", R"(the key "b" is given twice in $[2].a[1])"},
      // The same key in sibling or nested objects is no repeat.
      {R"({"a":{"a":1},"b":[{"a":1},{"a":2}]})", ""},
      {R"({"a\u0062":1,"ab":2})", R"(the key "ab" is given twice in $)"},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto parsed = JsonText::Parse<nlohmann::ordered_json>(c.text, problem);
    EXPECT_EQ(parsed.has_value(), *c.problem == '\0') << c.text;
    // Compared whole, so accepted text must also leave the problem empty.
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

TEST(JsonText, UnknownKeysNameTheNearestKnownOne) {
  auto object = nlohmann::json::parse(R"({"meltRate":1,"meltrate":2})");
  // Known keys are matched case-sensitively, so "meltrate" is unknown although "meltRate" is
  // listed.
  auto unknown = JsonText::UnknownKey(object, {"meltRate", "surfaceMeltRate", "inputVolume"});
  ASSERT_TRUE(unknown);
  EXPECT_EQ(*unknown, "meltrate");
  EXPECT_FALSE(JsonText::UnknownKey(object, {"meltRate", "meltrate"}));
  // The nearest match looks past case and missing parts: "volume" lacks five letters of
  // "inputVolume" and still finds it.
  struct Case {
    const char* key;
    const char* nearest;
  } cases[] = {
      {"meltrate", "meltRate"},       {"MELTRATE", "meltRate"},  {"surfacemelt", "surfaceMeltRate"},
      {"inputvolume", "inputVolume"}, {"volume", "inputVolume"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(JsonText::Nearest(c.key, {"meltRate", "surfaceMeltRate", "inputVolume"}), c.nearest)
        << c.key;
  // With no known keys to choose from, the message carries no suggestion.
  EXPECT_EQ(JsonText::UnknownKeyMessage("x", {}), "unknown key \"x\"");
}

}  // namespace
}  // namespace engine
