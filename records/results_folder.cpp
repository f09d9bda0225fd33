#include "records/results_folder.h"

#include <nlohmann/json.hpp>
#include <set>

#include "records/line_file.h"

namespace glacium {

namespace {

constexpr std::size_t MAX_PART = 32;

bool Safe(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

std::string IdOf(const std::string& line) {
  nlohmann::json parsed = nlohmann::json::parse(line, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("id") || !parsed["id"].is_string()) return {};
  return parsed["id"].get<std::string>();
}

}  // namespace

std::string ResultsFolder::SafePart(std::string_view text) {
  std::string part;
  for (char c : text) {
    if (part.size() == MAX_PART) break;
    part += Safe(c) ? c : '_';
  }
  return part.empty() ? "_" : part;
}

std::string ResultsFolder::FileName(std::string_view classCode, std::string_view playerName,
                                    std::string_view date, std::string_view pcId) {
  return SafePart(classCode) + "-" + SafePart(playerName) + "-" + std::string(date) + "-" +
         SafePart(pcId) + ".jsonl";
}

std::string ResultsFolder::Append(const std::filesystem::path& folder, const std::string& fileName,
                                  const std::vector<std::string>& lines) {
  // The folder is never made here: with the stick pulled, its mount point would get a folder of
  // this PC's own, and the results would go where the teacher never looks.
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return "the folder is not there";
  const std::filesystem::path file = folder / fileName;
  LineFile::Contents held = LineFile::Read(file);
  if (!held.problem.empty()) return held.problem;
  std::set<std::string> ids;
  for (const std::string& line : held.lines) ids.insert(IdOf(line));
  std::string text;
  for (const std::string& line : lines)
    if (!ids.contains(IdOf(line))) text += line + "\n";
  if (text.empty()) return {};
  return LineFile::Append(file, text);
}

}  // namespace glacium
