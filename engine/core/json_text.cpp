/*
 * Guards and explains JSON parsing. A plain scan of the raw text bounds nesting before the parser
 * runs; during the parse, KeyTracker keeps a stack with one level per open object or array and
 * records the first repeated key with its path. Separately, an unknown key is matched to the
 * nearest known one for its message.
 */
#include "engine/core/json_text.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <fmt/format.h>

namespace engine {

std::string JsonText::DepthProblem(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so \" does not end the string and brackets after it stay
      // uncounted.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // With a limit of 2, "[[[" is refused at its third bracket, reported as byte 3.
      if (++depth > maxDepth) {
        return fmt::format("nested more than {0} levels deep (at byte {1})", maxDepth, i + 1);
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return {};
}

void JsonText::KeyTracker::Open(bool isArray) {
  levels.push_back({isArray, 0, {}, {}});
}

void JsonText::KeyTracker::Close() {
  if (!levels.empty()) levels.pop_back();
  // Runs after the pop, so the closed container counts as one element of its parent.
  Value();
}

void JsonText::KeyTracker::Key(const std::string& key) {
  if (levels.empty()) return;
  Level& level = levels.back();
  level.key = key;
  if (level.keys.insert(key).second || !problem.empty()) return;
  problem = fmt::format("the key \"{0}\" is given twice in {1}", key, PathOf(levels.size()));
}

void JsonText::KeyTracker::Value() {
  if (!levels.empty() && levels.back().isArray) ++levels.back().index;
}

std::string JsonText::KeyTracker::PathOf(std::size_t depth) const {
  // Each level but the innermost says where the next one sits in it.
  std::string path = "$";
  // For {"a":[{},{"x":1,"x":2}]} the levels are key "a", index 1 and the inner object, giving
  // "$.a[1]".
  for (std::size_t i = 0; i + 1 < depth; ++i) {
    if (levels[i].isArray)
      path += fmt::format("[{0}]", levels[i].index);
    else
      path += "." + levels[i].key;
  }
  return path;
}

std::string JsonText::WithoutTag(const std::string& message) {
  // nlohmann's messages open with an exception tag such as "[json.exception.parse_error.101] ".
  std::size_t end = message.find("] ");
  return end == std::string::npos ? message : message.substr(end + 2);
}

std::string_view JsonText::Nearest(std::string_view key,
                                   std::initializer_list<std::string_view> known) {
  auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
  std::string_view best;
  std::size_t bestDistance = std::string::npos;
  std::vector<std::size_t> row;
  for (std::string_view name : known) {
    // Levenshtein distance with one row of the table.
    row.resize(name.size() + 1);
    for (std::size_t j = 0; j <= name.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= key.size(); ++i) {
      // Holds the previous row's value at j - 1, which row[j - 1] has already lost.
      std::size_t diagonal = row[0];
      row[0] = i;
      for (std::size_t j = 1; j <= name.size(); ++j) {
        std::size_t above = row[j];
        std::size_t cost = lower(key[i - 1]) == lower(name[j - 1]) ? 0 : 1;
        row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + cost});
        diagonal = above;
      }
    }
    // Strictly less, so the earlier name wins a tie. There is no cutoff: even a distant name is
    // suggested.
    if (row[name.size()] < bestDistance) {
      bestDistance = row[name.size()];
      best = name;
    }
  }
  return best;
}

std::string JsonText::UnknownKeyMessage(const std::string& key,
                                        std::initializer_list<std::string_view> known) {
  std::string_view nearest = Nearest(key, known);
  if (nearest.empty()) return fmt::format("unknown key \"{0}\"", key);
  return fmt::format("unknown key \"{0}\" (did you mean \"{1}\"?)", key, nearest);
}

}  // namespace engine
