#include "scenes/content_text_keys.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/bounded_file.h"
#include "engine/core/json_text.h"
#include "play/level_file.h"
#include "quiz/questions_file.h"
#include "shop/shop_file.h"

namespace glacium {

namespace {

namespace fs = std::filesystem;

using Keys = std::set<std::string, std::less<>>;

/// One text field of a content file: where it is and what it holds.
struct Field {
  std::string path;
  std::string value;
};

// Nested objects give dotted keys, as the game reads them; false with the JSON path of the first
// leaf that is not a text.
bool Collect(const nlohmann::json& node, const std::string& path, Keys& keys,
             std::string& problem) {
  if (node.is_string()) {
    keys.insert(path);
    return true;
  }
  if (!node.is_object()) {
    problem = fmt::format("$.{0}: expected a text or an object of texts", path);
    return false;
  }
  for (auto it = node.begin(); it != node.end(); ++it)
    if (!Collect(*it, path.empty() ? it.key() : path + "." + it.key(), keys, problem)) return false;
  return true;
}

/// The keys of the English file, or the one-line problem with it in `problem`.
Keys EnglishKeys(const fs::path& file, std::string& problem) {
  engine::BoundedFile::Contents text =
      engine::BoundedFile::Read(file.string(), engine::BoundedFile::MAX_CONTENT_BYTES);
  if (!text.bytes) {
    problem = file.string() + ": $: " + text.problem;
    return {};
  }
  std::string why;
  std::optional<nlohmann::json> json = engine::JsonText::Parse<nlohmann::json>(*text.bytes, why);
  Keys keys;
  if (json && !json->is_object()) why = "$: expected an object of texts";
  if (json && why.empty()) Collect(*json, "", keys, why);
  if (!why.empty()) problem = file.string() + ": " + (json ? why : "$: not JSON: " + why);
  return keys;
}

std::vector<Field> LevelFields(const Level& level) {
  std::vector<Field> fields{{"$.name", level.name}, {"$.description", level.description}};
  if (level.goal) fields.push_back({"$.goal.text", level.goal->text});
  for (std::size_t i = 0; i < level.tutorials.size(); ++i) {
    std::string at = fmt::format("$.tutorials[{0}]", i);
    fields.push_back({at + ".message", level.tutorials[i].message});
    fields.push_back({at + ".touchMessage", level.tutorials[i].touchMessage});
  }
  return fields;
}

std::vector<Field> QuestionFields(const std::vector<Question>& questions) {
  std::vector<Field> fields;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const Question& q = questions[i];
    std::string at = fmt::format("$.questions[{0}]", i);
    fields.push_back({at + ".question", q.question});
    fields.push_back({at + ".helpText", q.helpText});
    fields.push_back({at + ".answer1.content", q.answer1.content});
    fields.push_back({at + ".answer2.content", q.answer2.content});
    fields.push_back({at + ".answer3.content", q.answer3.content});
  }
  return fields;
}

std::vector<Field> ShopFields(const ShopFile::Content& shop) {
  std::vector<Field> fields;
  for (const auto& [list, items] :
       {std::pair{"penguinShop", &shop.penguinShop}, std::pair{"sealShop", &shop.sealShop}}) {
    for (std::size_t i = 0; i < items->size(); ++i) {
      std::string at = fmt::format("$.{0}[{1}]", list, i);
      fields.push_back({at + ".name", (*items)[i].name});
      fields.push_back({at + ".description", (*items)[i].description});
    }
  }
  return fields;
}

/// Every content file with text fields, in a fixed order, with the fields of those that read.
std::vector<std::pair<std::string, std::vector<Field>>> TextFields(const fs::path& folder) {
  std::vector<std::pair<std::string, std::vector<Field>>> files;
  for (const std::string& path :
       engine::BoundedFile::List((folder / "levels").string(), ".json").files)
    if (LevelFile::Result read = LevelFile::Read(path); read.level)
      files.emplace_back(path, LevelFields(*read.level));
  std::string questions = (folder / QuestionsFile::RELATIVE_PATH).string();
  if (QuestionsFile::Result read = QuestionsFile::Read(questions); read.error.empty())
    files.emplace_back(questions, QuestionFields(read.questions));
  std::string shop = (folder / "shop.json").string();
  if (ShopFile::Result read = ShopFile::Read(shop); read.content)
    files.emplace_back(shop, ShopFields(*read.content));
  return files;
}

}  // namespace

// Words of letters, digits and '_' joined by single dots, at least two of them; one pass, so a
// text field of any length costs no more than its length.
bool ContentTextKeys::IsKey(const std::string& text) {
  bool dotted = false;
  bool inWord = false;
  for (char c : text) {
    const bool wordChar =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    if (wordChar) {
      inWord = true;
    } else if (c == '.' && inWord) {
      inWord = false;
      dotted = true;
    } else {
      return false;
    }
  }
  return dotted && inWord;
}

std::vector<std::string> ContentTextKeys::Missing(const std::string& contentFolder) {
  const fs::path englishFile = fs::path(contentFolder) / ENGLISH_FILE;
  std::vector<std::string> problems;
  std::string problem;
  const Keys english = EnglishKeys(englishFile, problem);
  // A broken file is a problem in itself; a missing one only when some field holds a key.
  if (!problem.empty() && fs::exists(englishFile)) return {problem};
  for (const auto& [file, fields] : TextFields(contentFolder)) {
    for (const Field& field : fields) {
      if (!IsKey(field.value) || english.count(field.value)) continue;
      // Without the file every key would be missing: the one line about it says it all.
      if (!problem.empty()) return {problem};
      problems.push_back(fmt::format("{0}: {1}: text key \"{2}\" is not in {3}", file, field.path,
                                     field.value, ENGLISH_FILE));
    }
  }
  return problems;
}

}  // namespace glacium
