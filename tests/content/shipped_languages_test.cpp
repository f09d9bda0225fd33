// The shipped language files: each reads, names itself, and says everything English says with
// the same placeholders, so no screen falls back to English or drops a number.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "locale/locale.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

fs::path Folder() {
  return fs::path(GLACIUM_SOURCE_DIR) / "content" / "locale";
}

void Flatten(const nlohmann::json& node, const std::string& key, Texts& texts) {
  if (!node.is_object()) {
    texts[key] = node.is_string() ? node.get<std::string>() : node.dump();
    return;
  }
  for (auto it = node.begin(); it != node.end(); ++it)
    Flatten(*it, key.empty() ? it.key() : key + "." + it.key(), texts);
}

Texts Read(const fs::path& file) {
  Texts texts;
  Flatten(nlohmann::json::parse(std::ifstream(file)), "", texts);
  return texts;
}

/// The argument numbers a text's {0}-style placeholders use.
std::set<int> Placeholders(const std::string& text) {
  static const std::regex placeholder(R"(\{(\d+)(:[^}]*)?\})");
  std::set<int> used;
  for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it)
    used.insert(std::stoi((*it)[1]));
  return used;
}

TEST(ShippedLanguages, EveryFileReadsNamesItselfAndHoldsEveryEnglishKeyWithItsPlaceholders) {
  std::vector<std::string> errors;
  engine::Log::SetListener([&errors](engine::Log::Level level, const std::string& line) {
    if (level == engine::Log::Level::ERROR) errors.push_back(line);
  });
  const Texts english = Read(Folder() / "en.json");
  ASSERT_FALSE(english.empty());
  for (const auto& entry : fs::directory_iterator(Folder())) {
    const fs::path& file = entry.path();
    if (file.extension() != ".json") continue;
    const std::string code = file.stem().string();
    SCOPED_TRACE(file.filename().string());
    EXPECT_TRUE(Locale::IsCode(code));
    EXPECT_TRUE(Locale::Use(code)) << testing::PrintToString(errors);
    const Texts texts = Read(file);
    ASSERT_TRUE(texts.count("language.name"));
    EXPECT_FALSE(texts.at("language.name").empty());
    for (const auto& [key, text] : english) {
      const auto it = texts.find(key);
      if (it == texts.end()) {
        ADD_FAILURE() << "no text for " << key;
        continue;
      }
      EXPECT_EQ(Placeholders(it->second), Placeholders(text)) << key << ": " << it->second;
    }
    // The shop card's caption is its state, so its three captions must read apart.
    std::set<std::string> captions{texts.at("shop.buy"), texts.at("shop.select"),
                                   texts.at("shop.selected")};
    EXPECT_EQ(captions.size(), 3u);
    // A key English lacks is shown by nothing: most likely a misspelt one.
    for (const auto& [key, text] : texts) EXPECT_TRUE(english.count(key)) << "stray key " << key;
  }
  engine::Log::SetListener({});
}

}  // namespace
}  // namespace glacium
