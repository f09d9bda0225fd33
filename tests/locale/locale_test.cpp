/*
 * Checks how Locale loads language files and looks texts up in them. Use reads and checks a whole
 * file before switching, so a refused file leaves the current language working; Text and Format
 * then look a key up there, next in English, and at last give the key itself. Available lists the
 * usable files of the folder. The tests write files into the fixture's folder_ and count the lines
 * gathered in infos_, for gaps, and errors_, for refusals.
 */
#include "locale/locale.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <string>
#include <vector>

#include "tests/locale/locale_folder_fixture.h"

namespace glacium {
namespace {

using LocaleTest = LocaleFolderTest;

TEST_F(LocaleTest, AMissingKeyFallsBackToEnglishLoggedOncePerKeyAndLanguage) {
  Write("fr.json", R"({"language":{"name":"Français"},"menu":{"play":"Jouer"}})");
  ASSERT_TRUE(Locale::Use("de"));
  EXPECT_EQ(Locale::Current(), "de");
  EXPECT_EQ(Locale::Text("menu.play"), "Spielen");
  EXPECT_EQ(Locale::Text("menu.quit"), "Quit");
  EXPECT_EQ(Locale::Text("menu.quit"), "Quit");
  EXPECT_EQ(Locale::Format("menu.quit"), "Quit");
  // Two Text calls and one Format call met the same gap, yet only one line may appear.
  ASSERT_EQ(infos_.size(), 1u);
  EXPECT_NE(infos_[0].find((folder_ / "de.json").string() + ": $.menu.quit"), std::string::npos)
      << infos_[0];

  // Another language lacking the same key is a gap of its own.
  ASSERT_TRUE(Locale::Use("fr"));
  EXPECT_EQ(Locale::Text("menu.quit"), "Quit");
  ASSERT_EQ(infos_.size(), 2u);
  EXPECT_NE(infos_[1].find("fr.json"), std::string::npos) << infos_[1];

  // English itself has no gaps to report; a key nobody wrote shows as itself.
  ASSERT_TRUE(Locale::Use("en"));
  EXPECT_EQ(Locale::Text("menu.quit"), "Quit");
  EXPECT_EQ(Locale::Text("menu.nothing"), "menu.nothing");
  EXPECT_EQ(infos_.size(), 2u);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(LocaleTest, ABrokenFileIsRefusedWithItsFilePathAndProblemAndTheLanguageStays) {
  // One object for "a" and MAX_DEPTH more for "b" make one level more than allowed. The closing
  // braces match, so the depth is the only thing wrong with the file.
  std::string deep = R"({"a":)";
  for (int i = 0; i < Locale::MAX_DEPTH; ++i) deep += R"({"b":)";
  deep += R"("x")" + std::string(Locale::MAX_DEPTH + 1, '}');
  struct Case {
    const char* code;
    std::string text;  // empty: no file at all
    // The place of the problem inside the file: "$" is the whole document, and "$.menu.quit" the
    // key quit within menu.
    const char* path;
    const char* problem;
  } cases[] = {
      {"fr", "{\"menu\": {\"play\": \"Jouer\",}", "$", "parse error"},
      {"es", R"({"menu":{"play":"Jugar","quit":3}})", "$.menu.quit", "number"},
      {"da", R"({"menu":{"play":["Spil"]}})", "$.menu.play", "array"},
      {"it", R"(["Gioca"])", "$", "expected an object"},
      {"nl", deep, "$.a.b.b.b.b.b.b.b", "nested more than"},
      {"sv", "", "$", "cannot be read"},
      {"pt", std::string(Locale::MAX_FILE_BYTES + 1, ' '), "$", "larger than the 1048576 bytes"},
      {"fi", R"({"result":{"best":"Paras: {0:>9999}"}})", "$.result.best", "not a placeholder"},
      {"pl", R"({"result":{"best":"Najlepszy: {0:02}}"}})", "$.result.best", "\"}\""},
  };
  // Starting from German as well shows that a refusal keeps the language in use and does not
  // simply return to English.
  for (const char* start : {"en", "de"}) {
    for (const Case& c : cases) {
      ASSERT_TRUE(Locale::Use(start));
      if (!c.text.empty()) Write(std::string(c.code) + ".json", c.text);
      // Cleared after the switch and the write, so the single line counted below belongs to the
      // refusal.
      errors_.clear();
      EXPECT_FALSE(Locale::Use(c.code)) << c.code;
      EXPECT_EQ(Locale::Current(), start) << c.code;
      EXPECT_EQ(Locale::Text("menu.play"), start == std::string("en") ? "Play" : "Spielen");
      ASSERT_EQ(errors_.size(), 1u) << c.code;
      const std::string& line = errors_[0];
      EXPECT_NE(line.find((folder_ / (std::string(c.code) + ".json")).string() + ": " + c.path),
                std::string::npos)
          << line;
      EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    }
  }
}

TEST_F(LocaleTest, ThePlaceholdersTheGameFillsInAndDoubledBracesAreKept) {
  Write("fr.json", R"({"result":{"best":"Record {{0}} : {0}, {1:02}, {0:.1f} {2:d}"}})");
  ASSERT_TRUE(Locale::Use("fr"));
  // "{{0}}" comes out as a literal "{0}" and uses up no argument. 3.25 is exact in binary and lies
  // halfway between 3.2 and 3.3, so one decimal rounds to the even digit, 3.2.
  EXPECT_EQ(Locale::Format("result.best", 3.25f, 7, 9), "Record {0} : 3.25, 07, 3.2 9");
  EXPECT_TRUE(errors_.empty());
}

TEST_F(LocaleTest, AFolderEntryThatIsNoFileOrLeadsOutIsLeftOutWithALineAndNeverWaitedOn) {
  // Opening a pipe for reading blocks until a writer comes, and /dev/zero never ends, so a loader
  // that simply opened either entry would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((folder_ / "fr.json").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder_ / "es.json");
  // Beside the folder, under a name as much the test's own as the folder's.
  const std::filesystem::path outside = folder_.string() + "-outside.json";
  std::ofstream(outside) << R"({"language":{"name":"Dansk"}})";
  // The target is a valid language file, so only its place outside the folder can be the reason to
  // leave it out.
  std::filesystem::create_symlink(outside, folder_ / "da.json");
  std::vector<std::string> offered;
  for (const Locale::Language& language : Locale::Available()) offered.push_back(language.code);
  EXPECT_EQ(offered, (std::vector<std::string>{"de", "en"}));
  ASSERT_EQ(errors_.size(), 3u);
  for (const char* file : {"da.json", "es.json", "fr.json"}) {
    // Searched in any order, because a directory listing has no fixed one.
    EXPECT_TRUE(std::any_of(errors_.begin(), errors_.end(), [&](const std::string& line) {
      return line.find((folder_ / file).string()) == 0 && line.find("left out") != line.npos;
    })) << file;
  }
  // Asked for by code, each is refused too, and the language stays.
  for (const char* code : {"fr", "es", "da"}) {
    errors_.clear();
    EXPECT_FALSE(Locale::Use(code)) << code;
    EXPECT_EQ(errors_.size(), 1u) << code;
  }
  EXPECT_EQ(Locale::Current(), "en");
  // It lies beside the folder and not in it, so it is removed by itself.
  std::filesystem::remove(outside);
}

TEST_F(LocaleTest, OnlyAPlainCodeNamesALanguageFile) {
  // A code becomes part of a file name, so "../en" would lead out of the folder. Capitals are
  // refused here, although LanguageChoice::Match accepts them in a system locale name.
  for (const char* code : {"", "d", "deu", "DE", "../en", "e/", "de.json"}) {
    errors_.clear();
    EXPECT_FALSE(Locale::Use(code)) << code;
    EXPECT_EQ(errors_.size(), 1u) << code;
    EXPECT_EQ(Locale::Current(), "en");
  }
}

TEST_F(LocaleTest, ATranslationWhosePlaceholdersDoNotFitGivesTheEnglishText) {
  // "{1}" is well formed, so the file loads; only Format, called with a single argument, finds
  // that there is no second one.
  Write("fr.json", R"({"result":{"best":"Record : {1}"}})");
  ASSERT_TRUE(Locale::Use("de"));
  EXPECT_EQ(Locale::Format("result.best", 12), "Bestes: 12");
  ASSERT_TRUE(Locale::Use("fr"));
  EXPECT_EQ(Locale::Format("result.best", 12), "Best: 12");
}

TEST_F(LocaleTest, NumbersTakeTheLanguagesDecimalSeparator) {
  Write("en.json", R"({"language":{"name":"English","decimalSeparator":"."}})");
  Write("de.json", R"({"language":{"name":"Deutsch","decimalSeparator":","}})");
  Write("fr.json", R"({"language":{"name":"Français"}})");
  const struct {
    const char* code;
    const char* number;
    const char* written;
  } cases[] = {
      {"en", "3.50", "3.50"}, {"de", "3.50", "3,50"}, {"de", "+0.0012", "+0,0012"},
      {"de", "12", "12"},     {"fr", "3.50", "3.50"},  // a file without its own separator takes the
                                                       // English one
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(Locale::Use(c.code));
    EXPECT_EQ(Locale::Decimals(c.number), c.written) << c.code << " " << c.number;
  }
  // Where English has none either, a point.
  Write("en.json", R"({"language":{"name":"English"}})");
  // Setting the folder again has the rewritten English file read.
  Locale::SetFolder(folder_);
  EXPECT_EQ(Locale::Decimals("3.50"), "3.50");
}

TEST_F(LocaleTest, TheLanguagesOnOfferAreTheReadableFilesByCodeUnderTheirOwnNames) {
  Write("fr.json", R"({"language":{"name":"Français"}})");
  // Without a name of its own, a language is listed under its code.
  Write("da.json", R"({"menu":{"play":"Spil"}})");  // names itself nowhere
  Write("es.json", R"({"language":{"name":7}})");   // refused
  Write("de-AT.json", R"({"language":{"name":"Österreichisch"}})");
  Write("README.md", "# notes");
  std::vector<std::pair<std::string, std::string>> offered;
  for (const Locale::Language& language : Locale::Available())
    offered.emplace_back(language.code, language.name);
  EXPECT_EQ(offered, (std::vector<std::pair<std::string, std::string>>{
                         {"da", "da"}, {"de", "Deutsch"}, {"en", "English"}, {"fr", "Français"}}));
  // Only es.json earns a line: de-AT.json and README.md are not named by a plain two-letter code
  // and are passed over in silence.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("es.json: $.language.name"), std::string::npos) << errors_[0];
}

}  // namespace
}  // namespace glacium
