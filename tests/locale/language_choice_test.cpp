/*
 * Checks how the game settles on a language. Match reduces a system locale name to a code on
 * offer, FromSystem takes the first preferred locale that matches, and ApplyAtStart puts a stored
 * choice before the system's. ChooseNext moves on through the offer and stores the result. The
 * fixture changes environment variables of the whole process, so it saves them and puts them back.
 */
#include "locale/language_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "progress/prefs_manager.h"
#include "tests/locale/locale_folder_fixture.h"

namespace glacium {
namespace {

const std::vector<Locale::Language> OFFERED{
    {"da", "Dansk"}, {"de", "Deutsch"}, {"en", "English"}, {"es", "Español"}, {"fr", "Français"}};

TEST(LanguageChoice, ASystemLocaleNameGivesTheLanguageItAsksForWhenOnOffer) {
  // The part before the region, encoding or modifier decides, in either case: "DE_de" gives "de".
  // An empty code means no match, and "deu" must not pass for "de" by its first two letters.
  const struct {
    const char* name;
    const char* code;
  } cases[] = {
      {"de_DE.UTF-8", "de"},
      {"fr-CA", "fr"},
      {"es", "es"},
      {"da_DK@euro", "da"},
      {"en_US", "en"},
      {"DE_de", "de"},
      {"pt", ""},
      {"pt_BR.UTF-8", ""},
      {"C", ""},
      {"POSIX", ""},
      {"", ""},
      {"deu", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageChoice::Match(c.name, OFFERED), c.code) << c.name;
}

TEST(LanguageChoice, TheFirstPreferredLocaleOnOfferWinsAndEnglishWhenNoneIs) {
  EXPECT_EQ(LanguageChoice::FromSystem({"pt_BR", "fr_FR", "de_DE"}, OFFERED), "fr");
  EXPECT_EQ(LanguageChoice::FromSystem({"pt"}, OFFERED), "en");
  EXPECT_EQ(LanguageChoice::FromSystem({}, OFFERED), "en");
}

class LanguageChoiceTest : public LocaleFolderTest {
 protected:
  void SetUp() override {
    LocaleFolderTest::SetUp();
    PrefsManager::Open(folder_ / "settings.json");
    // The system asks for German, as far as SDL and the variables tell.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* value = std::getenv(variable);
      // Copied into a string at once, because the pointer from getenv may not survive the changes
      // below. An unset variable is kept apart from an empty one.
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      ::unsetenv(variable);
    }
    ::setenv("LANG", "de_DE.UTF-8", 1);
  }
  void TearDown() override {
    // The same order as in SetUp, since saved_ is matched to the names by index.
    const char* variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        ::setenv(variables[i], saved_[i]->c_str(), 1);
      else
        ::unsetenv(variables[i]);
    }
    LocaleFolderTest::TearDown();
  }

  std::vector<std::optional<std::string>> saved_;
};

TEST_F(LanguageChoiceTest, AFirstStartFollowsTheSystemAndStoresNothing) {
  LanguageChoice::ApplyAtStart();
  EXPECT_EQ(Locale::Current(), "de");
  // With nothing stored, the next start asks the system again.
  EXPECT_EQ(PrefsManager::Language(), std::nullopt);
}

TEST_F(LanguageChoiceTest, AStoredChoiceWinsOverTheSystemAndOneNotOnOfferIsEnglish) {
  Write("fr.json", R"({"language":{"name":"Français"}})");
  PrefsManager::SetLanguage("fr");
  LanguageChoice::ApplyAtStart();
  EXPECT_EQ(Locale::Current(), "fr");

  PrefsManager::SetLanguage("pt");
  LanguageChoice::ApplyAtStart();
  // English and not German: an unusable stored choice does not fall back to the system's language.
  EXPECT_EQ(Locale::Current(), "en");
}

TEST_F(LanguageChoiceTest, ChoosingNextCyclesThroughTheOfferAndStoresEachChoice) {
  Write("fr.json", R"({"language":{"name":"Français"}})");
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    seen.push_back(LanguageChoice::ChooseNext());
    EXPECT_EQ(PrefsManager::Language(), seen.back());
    // A second store reads the file itself, which shows that the choice reached the disk. The code
    // is packed into one integer, first letter in the high byte: "fr" is 102 * 256 + 114 = 26226.
    EXPECT_EQ(engine::SettingsStore(folder_ / "settings.json").GetInt("Language", 0),
              (seen.back()[0] << 8) | seen.back()[1]);
  }
  // The order is by code, de, en, fr, starting after the current English and wrapping from fr to
  // de.
  EXPECT_EQ(seen, (std::vector<std::string>{"fr", "de", "en", "fr"}));
}

}  // namespace
}  // namespace glacium
