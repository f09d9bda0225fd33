#include "records/results_folder.h"

#include <nlohmann/json.hpp>
#include <set>

#include "records/line_file.h"

// How a statement gets into the folder without ever being torn, lost or counted twice.
//
// The folder may be a USB stick pulled at any moment, a network share that drops, or a full
// disk, and the game may be killed mid-write. Writing each file anew (a temporary file, then a
// rename over the old one) would be atomic on a local disk, but a rename over an existing file is
// refused or not atomic on some school shares and FAT sticks, and it rewrites the whole day for
// every answer. So the file is appended to, and each hazard is met where it can be:
// - a write cut short leaves at worst a torn tail, bytes after the last newline: it is cut off
//   before the next append, and any reader skips it;
// - a write the disk does not take (full, gone) is cut back and reported, never taken for done;
// - the lines are flushed and read back before the statement leaves the queue, so a stick that
//   claims success for data it lost keeps the statement queued;
// - a game killed after the copy but before crossing the statement off copies it again next
//   time, and this file takes each statement id once.
// Only this PC writes this file (its id is in the name), so no two writers meet in one file.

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
