// The shipped content holds keys in its text fields and the English words in locale/en.json, so
// translators find every text a child reads in one file and no text lies in it unused.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "locale/locale.h"
#include "play/level_file.h"
#include "quiz/questions_file.h"
#include "scenes/content_text_keys.h"
#include "shop/shop_file.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

fs::path Content() {
  return fs::path(GLACIUM_SOURCE_DIR) / "content";
}

/// Every text field of the shipped levels, questions and shop items that holds anything.
std::vector<std::string> ShippedTextFields() {
  std::vector<std::string> fields;
  auto add = [&](const std::string& text) {
    if (!text.empty()) fields.push_back(text);
  };
  for (const auto& entry : fs::directory_iterator(Content() / "levels")) {
    if (entry.path().extension() != ".json") continue;
    LevelFile::Result read = LevelFile::Read(entry.path().string());
    EXPECT_TRUE(read.level) << read.error;
    if (!read.level) continue;
    add(read.level->name);
    add(read.level->description);
    if (read.level->goal) add(read.level->goal->text);
    for (const TutorialDefinition& step : read.level->tutorials) {
      add(step.message);
      add(step.touchMessage);
    }
  }
  QuestionsFile::Result questions =
      QuestionsFile::Read((Content() / QuestionsFile::RELATIVE_PATH).string());
  EXPECT_EQ(questions.error, "");
  for (const Question& q : questions.questions)
    for (const std::string* text :
         {&q.question, &q.helpText, &q.answer1.content, &q.answer2.content, &q.answer3.content})
      add(*text);
  ShopFile::Result shop = ShopFile::Read((Content() / "shop.json").string());
  EXPECT_TRUE(shop.content) << shop.error;
  if (shop.content)
    for (const auto* items : {&shop.content->penguinShop, &shop.content->sealShop})
      for (const ShopFile::Item& item : *items) {
        add(item.name);
        add(item.description);
      }
  return fields;
}

void CollectKeys(const nlohmann::json& node, const std::string& path, std::set<std::string>& out) {
  if (!node.is_object()) {
    out.insert(path);
    return;
  }
  for (auto it = node.begin(); it != node.end(); ++it)
    CollectKeys(*it, path.empty() ? it.key() : path + "." + it.key(), out);
}

TEST(AuthoredTexts, EveryTextFieldIsAKeyEnglishHolds) {
  EXPECT_EQ(ContentTextKeys::Missing(Content().string()), std::vector<std::string>{});
  std::vector<std::string> fields = ShippedTextFields();
  EXPECT_FALSE(fields.empty());
  for (const std::string& field : fields) {
    EXPECT_TRUE(ContentTextKeys::IsKey(field)) << "words in a content file: " << field;
    EXPECT_NE(Locale::Text(field), field) << field;
  }
}

// The groups of the content's texts hold only what some content file shows.
TEST(AuthoredTexts, EnglishHoldsNoContentTextThatNoFieldShows) {
  std::set<std::string> english;
  CollectKeys(nlohmann::json::parse(std::ifstream(Content() / ContentTextKeys::ENGLISH_FILE)), "",
              english);
  std::vector<std::string> fields = ShippedTextFields();
  std::set<std::string> used(fields.begin(), fields.end());
  for (const std::string& key : english) {
    const std::string group = key.substr(0, key.find('.'));
    if (group == "level" || group == "questions" || group == "items") {
      EXPECT_TRUE(used.count(key)) << key << " is shown by no content file";
    }
  }
}

}  // namespace
}  // namespace glacium
