/*
 * Compares the control descriptions with the language files and then looks some up by object name.
 * The first two tests read the JSON directly and flatten it to dotted keys, so a text missing in
 * one language shows up as a missing key. The last test goes through Locale instead, with German
 * in use, and checks which object names are recognised.
 */
#include "presentation/control_descriptions.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "locale/locale.h"

namespace glacium {
namespace {

const char* const LANGUAGES[] = {"en", "de", "fr", "es", "da"};

nlohmann::json ReadLanguage(const std::string& code) {
  std::ifstream in(Locale::FileOf(code));
  // With exceptions turned off, a missing or malformed file gives a discarded value instead of
  // throwing, which the is_object check in the first test reports with the language code.
  return nlohmann::json::parse(in, nullptr, false);
}

/// Every text under `json`, by its dotted key.
void Flatten(const nlohmann::json& json, const std::string& prefix,
             std::map<std::string, std::string>& texts) {
  // Nested objects extend the prefix, so {"a": {"b": "x"}} under "describe." is stored as
  // "describe.a.b". Values that are neither objects nor strings are skipped.
  for (const auto& [key, value] : json.items()) {
    if (value.is_object())
      Flatten(value, prefix + key + ".", texts);
    else if (value.is_string())
      texts[prefix + key] = value.get<std::string>();
  }
}

std::set<std::string> Placeholders(const std::string& text) {
  // Matches a number in braces with an optional format after it, such as {0} or {1:0.0}.
  // Collecting into a set lets a translation reorder or repeat placeholders, but not drop or add
  // one.
  static const std::regex placeholder(R"(\{\d+[^}]*\})");
  std::set<std::string> found;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
    found.insert(it->str());
  return found;
}

class ControlDescriptionsTest : public testing::Test {
 protected:
  // The language in use outlives a test, so it is put back here, which also happens when an
  // assertion ends the test early.
  void TearDown() override { Locale::Reset(); }
};

// Read from the files themselves, so no language borrows English words unnoticed.
TEST_F(ControlDescriptionsTest, EveryControlIsNamedAndExplainedInEveryLanguage) {
  for (const char* code : LANGUAGES) {
    nlohmann::json file = ReadLanguage(code);
    ASSERT_TRUE(file.is_object()) << code;
    std::map<std::string, std::string> texts;
    Flatten(file, "", texts);
    for (std::span<const ControlDescriptions::Control> screen :
         {ControlDescriptions::LevelScreen(), ControlDescriptions::MapScreen()}) {
      for (const ControlDescriptions::Control& control : screen) {
        for (const char* part : {"name", "help"}) {
          std::string key = ControlDescriptions::Key(control, part);
          // Checked before the lookups below, since operator[] would insert an empty text for a
          // missing key.
          ASSERT_TRUE(texts.contains(key)) << code << ": " << key;
          EXPECT_FALSE(texts[key].empty()) << code << ": " << key;
          if (control.numbered) {
            EXPECT_EQ(Placeholders(texts[key]), std::set<std::string>{"{0}"})
                << code << ": " << key;
          }
        }
      }
    }
  }
}

TEST_F(ControlDescriptionsTest, EveryDescribingTextIsInEveryLanguageWithItsPlaceholders) {
  std::map<std::string, std::string> english;
  Flatten(ReadLanguage("en")["describe"], "describe.", english);
  // Without any English texts the loop below would have nothing to compare and would pass.
  ASSERT_FALSE(english.empty());
  for (const char* code : LANGUAGES) {
    std::map<std::string, std::string> texts;
    Flatten(ReadLanguage(code)["describe"], "describe.", texts);
    for (const auto& [key, text] : english) {
      auto found = texts.find(key);
      ASSERT_NE(found, texts.end()) << code << " lacks " << key;
      EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << code << ": " << key;
      EXPECT_EQ(found->second.find('\n'), std::string::npos) << code << ": " << key;
    }
    // Every English key has been found by now, so equal sizes mean that the two key sets are the
    // same.
    EXPECT_EQ(texts.size(), english.size()) << code << " has texts English lacks";
  }
}

TEST_F(ControlDescriptionsTest, AWidgetIsFoundByItsObjectsName) {
  ASSERT_TRUE(Locale::Use("de"));
  // A numbered name needs its prefix, a space and then digits only: "Text Size 125" puts 125 into
  // the text, while no number, "12a" or a missing space finds nothing.
  struct Case {
    const char* objectName;
    std::optional<std::string> name;
  } cases[] = {
      {"Ocean temperature Slider", "Meerestemperatur"},
      {"Pause Button", "Pause"},
      {"Text Size 125", "Textgröße 125 %"},
      {"Text Size ", std::nullopt},
      {"Text Size 12a", std::nullopt},
      {"Text Size125", std::nullopt},
      {"Sea Water", std::nullopt},
      {"Level 12", "Level 12"},
      {"Level ", std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<ControlDescriptions::Description> found = ControlDescriptions::Of(c.objectName);
    EXPECT_EQ(found ? std::optional<std::string>(found->name) : std::nullopt, c.name)
        << c.objectName;
  }
  EXPECT_EQ(ControlDescriptions::Of("Text Size 150")->help,
            "Zeigt alle Texte in 150 % ihrer Größe.");
}

}  // namespace
}  // namespace glacium
