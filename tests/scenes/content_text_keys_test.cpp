/*
 * Checks the search for text keys that a content folder's levels, quiz and shop use but its
 * English locale file lacks, and the rule that tells a key from plain words. The fixture writes a
 * small content folder without an English file; each test then adds or replaces files and compares
 * the lines reported with ones built from file path, JSON field and key. The rule for a single
 * text is tested apart, with no folder at all.
 */
#include "scenes/content_text_keys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace glacium {
namespace {

namespace fs = std::filesystem;

/// A small content folder of this test and process: one level, one question and one item per
/// shop, each with some text fields that hold keys and some that hold words.
class ContentTextKeysTest : public ::testing::Test {
 protected:
  // The folder name joins test name and process id, so tests run side by side don't share files.
  // Clearing it first drops anything an earlier process with the same id left behind.
  ContentTextKeysTest()
      : folder_(fs::path(::testing::TempDir()) /
                (std::string("text_keys-") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                 std::to_string(getpid()))) {
    fs::remove_all(folder_);
    Write("levels/1-one.json", R"({"id": 1, "name": "level.1.name",
        "description": "level.1.description", "tutorials": [
        {"message": "Words, not a key.", "touchMessage": "level.1.tutorialTouch.1",
         "location": [0, 0], "dismissEvent": 0}]})");
    // Two answers hold keys and the second holds a plain word, so a report on answer2 would mean
    // that words are taken for keys.
    Write("quiz/questions.json", R"({"questions": [{"level": 13, "ID": 1, "difficulty": 1,
        "question": "questions.13.1.question", "helpText": "questions.13.1.helpText",
        "answer1": {"content": "questions.13.1.answer1", "isCorrect": true},
        "answer2": {"content": "Rain", "isCorrect": false},
        "answer3": {"content": "questions.13.1.answer3", "isCorrect": false}}]})");
    // The penguin item uses keys, while the seal item has plain words and an empty description,
    // neither of which may be reported.
    Write("shop.json", R"({"positiveSound": "audio/buy.wav", "negativeSound": "audio/refuse.wav",
        "penguinShop": [{"id": 0, "cost": 0, "name": "items.penguin.0.name",
                         "description": "items.penguin.0.description", "art": "art/a.svg"}],
        "sealShop": [{"id": 0, "cost": 0, "name": "Grey Seal", "description": "",
                      "art": "art/b.svg"}]})");
  }
  ~ContentTextKeysTest() override { fs::remove_all(folder_); }

  // Replaces the whole file if it exists. The stream is a temporary, closed at the end of the
  // statement, so the text is on disk before the search reads it.
  void Write(const std::string& relative, const std::string& text) {
    fs::create_directories((folder_ / relative).parent_path());
    std::ofstream(folder_ / relative) << text;
  }
  std::string File(const std::string& relative) const { return (folder_ / relative).string(); }
  std::vector<std::string> Missing() const { return ContentTextKeys::Missing(folder_.string()); }

  fs::path folder_;
};

TEST_F(ContentTextKeysTest, EachKeyEnglishLacksIsOneLineWithFileFieldAndKey) {
  // Dots in a key step down through nested objects: "level.1.name" is found as level, then "1",
  // then name. Five of the nine keys in the content are found this way, which leaves the four
  // lines below.
  Write("locale/en.json", R"({"level": {"1": {"name": "One"}},
      "questions": {"13": {"1": {"question": "Q", "helpText": "H", "answer1": "A"}}},
      "items": {"penguin": {"0": {"name": "Classic"}}}})");
  // Vectors compare element by element, so the order counts too: levels, quiz, shop. The index in
  // a field path is the place in the list, from 0, not the id: questions[0] holds the question
  // whose keys start with 13.1.
  const std::vector<std::string> expected = {
      File("levels/1-one.json") +
          ": $.description: text key \"level.1.description\" is not in locale/en.json",
      File("levels/1-one.json") +
          ": $.tutorials[0].touchMessage: text key \"level.1.tutorialTouch.1\" is not in "
          "locale/en.json",
      File("quiz/questions.json") +
          ": $.questions[0].answer3.content: text key \"questions.13.1.answer3\" is not in "
          "locale/en.json",
      File("shop.json") +
          ": $.penguinShop[0].description: text key \"items.penguin.0.description\" is not in "
          "locale/en.json",
  };
  EXPECT_EQ(Missing(), expected);
}

TEST_F(ContentTextKeysTest, AnEnglishFileThatCannotServeIsNamedOnceWithItsProblem) {
  struct Case {
    const char* name;
    const char* english;  // nullptr: no file
    bool keysInContent;
    const char* problem;  // nullptr: nothing to report
  };
  // A missing English file matters only if the content uses a key, whereas a broken one is
  // reported even when the content holds only words. Each problem is just the start of the
  // expected line.
  const Case cases[] = {
      {"not JSON", "{\"level\": ", true, ": $: not JSON: "},
      {"a number for a text", R"({"level": {"1": {"name": 3}}})", true,
       ": $.level.1.name: expected a text or an object of texts"},
      {"a list at the top", "[]", true, ": $: expected an object of texts"},
      {"missing, keys in the content", nullptr, true, ": $: cannot open the file"},
      {"missing, only words in the content", nullptr, false, nullptr},
      {"broken, only words in the content", "[]", false, ": $: expected an object of texts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the fixture's files and the previous case's English file, so a case with a null
    // english really has none. One level file is then the whole content; the absent quiz and shop
    // must add no lines of their own.
    fs::remove_all(folder_);
    if (c.keysInContent)
      Write("levels/1-one.json", R"({"id": 1, "name": "level.1.name"})");
    else
      Write("levels/1-one.json", R"({"id": 1, "name": "The First Shelf"})");
    if (c.english) Write("locale/en.json", c.english);
    std::vector<std::string> missing = Missing();
    if (!c.problem) {
      // The message is evaluated only when the check fails, so front() is never called on an empty
      // list.
      EXPECT_TRUE(missing.empty()) << missing.front();
      continue;
    }
    ASSERT_EQ(missing.size(), 1u);
    // rfind from position 0 matches only at the start, which makes this a prefix test. What
    // follows "not JSON: " is left open.
    EXPECT_EQ(missing[0].rfind(File("locale/en.json") + c.problem, 0), 0u) << missing[0];
  }
}

TEST_F(ContentTextKeysTest, AFileThatDoesNotReadIsLeftToItsLoader) {
  // An empty object is a valid English file without texts, so all three keys of the level are
  // reported.
  Write("locale/en.json", "{}");
  // This question lacks its texts and the shop below lacks its lists. Neither may give a line or
  // stop the level file from being checked.
  Write("quiz/questions.json", R"({"questions": [{"level": 13}]})");
  Write("shop.json", "{}");
  EXPECT_EQ(Missing(), (std::vector<std::string>{
                           File("levels/1-one.json") +
                               ": $.name: text key \"level.1.name\" is not in locale/en.json",
                           File("levels/1-one.json") + ": $.description: text key "
                                                       "\"level.1.description\" is not in "
                                                       "locale/en.json",
                           File("levels/1-one.json") +
                               ": $.tutorials[0].touchMessage: text key "
                               "\"level.1.tutorialTouch.1\" is not in locale/en.json"}));
}

TEST(ContentTextKeys, AKeyIsDottedWordsAndAnythingElseIsShownAsItStands) {
  struct Case {
    std::string text;
    bool key;
  };
  // Fields of any length are checked in one pass, without deep recursion.
  std::string longKey = "a";
  // Gives 25001 one-letter words joined by dots, 50001 characters in all.
  for (int i = 0; i < 25000; ++i) longKey += ".a";
  // A key needs at least two words with none of them empty: "Scarf" has no dot, "e.g." ends in
  // one, and "level..name" has nothing between two. A space rules a text out even at the very end,
  // so the long key with a space added fails only at its last character, after everything before
  // it has matched.
  const Case cases[] = {{"level.1.name", true},
                        {"items.penguin.0.description", true},
                        {"menu.play", true},
                        {"level_two.tutorial_touch.3", true},
                        {"Scarf", false},
                        {"A warm striped scarf.", false},
                        {"e.g.", false},
                        {"level..name", false},
                        {".level", false},
                        {"level.1.name ", false},
                        {"Quiz: Snow and Flow", false},
                        {"", false},
                        {std::string(50000, 'a'), false},
                        {longKey, true},
                        {longKey + " ", false}};
  for (const Case& c : cases) EXPECT_EQ(ContentTextKeys::IsKey(c.text), c.key) << c.text;
}

}  // namespace
}  // namespace glacium
