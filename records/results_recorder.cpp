/*
 * Turns played levels and quiz answers into statement lines, keeps them in a queue file and copies
 * them to the results folder when it can be written. Start must succeed before LevelPlayed or
 * QuizAnswered record anything; both go through Record, which appends to the queue and then calls
 * Flush. Flush groups the queue by folder and file, appends each group and rewrites the queue with
 * what did not get through. The session is one process-wide state, while queued lines stay on disk
 * after Stop.
 */
#include "records/results_recorder.h"

#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <ctime>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/file_exchange.h"
#include "records/line_file.h"
#include "records/results_folder.h"
#include "records/uuid.h"

namespace glacium {

namespace {

using nlohmann::json;

// Counted in bytes, so a name with accented letters holds fewer letters than this.
constexpr std::size_t MAX_NAME_BYTES = 64;
constexpr std::size_t PC_ID_LENGTH = 8;

// The current session. Folder and player count only while `active` is set.
struct Recording {
  bool active = false;
  std::filesystem::path folder;
  Statement::Player player;
  // Empty stands for the default file in the data folder; Stop leaves a chosen one in place.
  std::filesystem::path queueFile;
  // Whether the last Flush left statements queued; Waiting() reports this without reading the
  // queue again.
  bool waiting = false;
};

Recording& State() {
  static Recording state;
  return state;
}

// Control characters would break the report's lines and cells; the length keeps a pasted text
// from filling the file.
std::string Clean(const std::string& text) {
  // Control characters go first, so spaces next to them are trimmed as well: two spaces, "Ana", a
  // tab and a space become "Ana".
  std::string kept;
  for (unsigned char c : text)
    if (c >= 0x20 && c != 0x7f) kept += char(c);
  const std::size_t first = kept.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
  if (kept.size() > MAX_NAME_BYTES) {
    kept.resize(MAX_NAME_BYTES);
    // Not in the middle of a letter of several bytes.
    while (!kept.empty() && (static_cast<unsigned char>(kept.back()) & 0xC0) == 0x80)
      kept.pop_back();
    // The lead byte left at the end goes too. If the two bytes of "é" straddle the limit, its
    // first byte is dropped here and 63 bytes remain.
    if (!kept.empty() && static_cast<unsigned char>(kept.back()) >= 0xC0) kept.pop_back();
  }
  return kept;
}

// The school day the statement belongs to, by the PC's clock.
std::string LocalDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // `tm_year` counts from 1900 and `tm_mon` from 0, so a `tm_mon` of 2 is written "03".
  return fmt::format("{:04}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// A queued statement carries its folder and file, so statements of an earlier lesson still go
// where that lesson said.
struct Queued {
  std::string folder;
  std::string file;
  json statement;
  // The queue line as read, so an entry that has to wait is written back unchanged.
  std::string line;
};

std::vector<Queued> ReadQueue() {
  LineFile::Contents contents = LineFile::Read(ResultsRecorder::QueueFile());
  if (!contents.problem.empty())
    engine::Log::Error("RESULTS: cannot read the queue {0}: {1}",
                       ResultsRecorder::QueueFile().string(), contents.problem);
  std::vector<Queued> queued;
  for (const std::string& line : contents.lines) {
    // Parsing without exceptions gives a discarded value for broken text, which fails the object
    // test below. The types are checked before get(), which would throw on a wrong one.
    json entry = json::parse(line, nullptr, false);
    if (!entry.is_object() || !entry.contains("folder") || !entry["folder"].is_string() ||
        !entry.contains("file") || !entry["file"].is_string() || !entry.contains("statement") ||
        !entry["statement"].is_object()) {
      engine::Log::Error("RESULTS: a queued line is no statement and is left out: {0}", line);
      continue;
    }
    queued.push_back({entry["folder"].get<std::string>(), entry["file"].get<std::string>(),
                      entry["statement"], line});
  }
  return queued;
}

// Queues first and copies second, so a folder that is away costs no statement. The folder and the
// dated file name are fixed here, so a copy made on a later day still goes to the file of the day
// it was played.
void Record(const Statement& statement) {
  Recording& state = State();
  const std::filesystem::path queue = ResultsRecorder::QueueFile();
  json entry = {{"folder", state.folder.string()},
                {"file", ResultsFolder::FileName(state.player.classCode, state.player.playerName,
                                                 LocalDate(), ResultsRecorder::PcId())},
                {"statement", statement.Json()}};
  // The dump below keeps the entry on one line, as the queue needs, and replaces invalid UTF-8
  // instead of throwing.
  std::string problem;
  if (std::error_code error = engine::DataFolder::Create(queue.parent_path()))
    problem = error.message();
  else
    problem =
        LineFile::Append(queue, entry.dump(-1, ' ', false, json::error_handler_t::replace) + "\n");
  if (!problem.empty())
    engine::Log::Error("RESULTS: cannot keep a statement in {0}: {1}", queue.string(), problem);
  engine::DataFolder::Persist();
  ResultsRecorder::Flush();
}

}  // namespace

bool ResultsRecorder::Start(const std::filesystem::path& folder, const std::string& classCode,
                            const std::string& playerName) {
  // Cleaned before the checks, so a name of nothing but spaces counts as empty.
  Statement::Player player{Clean(classCode), Clean(playerName)};
  // The class code ends at the first '/' of a record's name.
  std::replace(player.classCode.begin(), player.classCode.end(), '/', '-');
  const char* missing = folder.empty()              ? "results folder"
                        : player.classCode.empty()  ? "class code"
                        : player.playerName.empty() ? "player name"
                                                    : nullptr;
  // Refused before the state is touched, so a session already running goes on as it was.
  if (missing) {
    engine::Log::Error("RESULTS: not recording: the {0} is empty", missing);
    return false;
  }
  Recording& state = State();
  state.active = true;
  // Kept whole: a queued statement may be copied by a later run started from another folder.
  std::error_code error;
  state.folder = std::filesystem::absolute(folder, error);
  if (error) state.folder = folder;
  state.player = std::move(player);
  // Tries what earlier sessions left queued. The result does not matter to Start, which succeeds
  // even while the folder is away.
  Flush();
  return true;
}

// Ends the session without a last Flush; queued lines stay in their file for a later one.
void ResultsRecorder::Stop() {
  Recording& state = State();
  state.active = false;
  state.folder.clear();
  state.player = {};
  state.waiting = false;
}

bool ResultsRecorder::Active() {
  return State().active;
}

// Refers to the shared state, so what it shows changes with the next Start and is empty after
// Stop.
const std::filesystem::path& ResultsRecorder::Folder() {
  return State().folder;
}

void ResultsRecorder::LevelPlayed(const Statement::LevelPlay& play) {
  if (Active()) Record(Statement::Completed(State().player, play));
}

void ResultsRecorder::QuizAnswered(const Statement::QuizChoice& choice) {
  if (Active()) Record(Statement::Answered(State().player, choice));
}

// Returns true when nothing is left to copy, also when the queue was empty from the start.
bool ResultsRecorder::Flush() {
  Recording& state = State();
  // Nothing is copied in a browser and the queue stays as it is; QueuedStatements can still hand
  // out its lines.
  if (engine::FileExchange::InBrowser()) return true;
  std::vector<Queued> queued = ReadQueue();
  if (queued.empty()) {
    state.waiting = false;
    return true;
  }
  // One append a file, in the order played.
  std::map<std::pair<std::string, std::string>, std::vector<std::string>> files;
  // The map sorts the files, but within each file the lines keep the queue's order.
  for (const Queued& entry : queued)
    files[{entry.folder, entry.file}].push_back(
        entry.statement.dump(-1, ' ', false, json::error_handler_t::replace));
  std::map<std::pair<std::string, std::string>, bool> written;
  for (const auto& [where, lines] : files) {
    std::string problem = ResultsFolder::Append(where.first, where.second, lines);
    // Success is noted per file, so one folder that is away does not hold back the others.
    written[where] = problem.empty();
    if (!problem.empty())
      engine::Log::Error("RESULTS: {0} statements wait for {1}: {2}", lines.size(), where.first,
                         problem);
  }
  // With two entries for a file that failed and one for a file that worked, only the first two are
  // kept.
  std::string kept;
  for (const Queued& entry : queued)
    if (!written[{entry.folder, entry.file}]) kept += entry.line + "\n";
  // Crossed off only now that the folder holds them; a kill before this copies them again, and
  // the folder's file takes each id once.
  if (std::string problem = LineFile::Replace(QueueFile(), kept); !problem.empty())
    engine::Log::Error("RESULTS: cannot update the queue {0}: {1}", QueueFile().string(), problem);
  engine::DataFolder::Persist();
  state.waiting = !kept.empty();
  return !state.waiting;
}

bool ResultsRecorder::Waiting() {
  return State().waiting;
}

// Gives the bare statements, one a line, without the folder and file they were queued with, and
// leaves the queue untouched.
std::string ResultsRecorder::QueuedStatements() {
  std::string text;
  for (const Queued& entry : ReadQueue())
    text += entry.statement.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
  return text;
}

void ResultsRecorder::SetQueueFile(std::filesystem::path file) {
  State().queueFile = std::move(file);
}

std::filesystem::path ResultsRecorder::QueueFile() {
  const std::filesystem::path& chosen = State().queueFile;
  return chosen.empty() ? engine::DataFolder::Path() / "results-queue.jsonl" : chosen;
}

// The id is part of every results file name, so it has to stay the same between runs: it is read
// back from beside the queue file and made only when no usable one is there.
std::string ResultsRecorder::PcId() {
  const std::filesystem::path file = QueueFile().parent_path() / "results-pc-id";
  LineFile::Contents held = LineFile::Read(file);
  // Only an id of the right length that SafePart would leave unchanged is taken; otherwise a new
  // one replaces it.
  if (!held.lines.empty() && held.lines.front().size() == PC_ID_LENGTH &&
      ResultsFolder::SafePart(held.lines.front()) == held.lines.front())
    return held.lines.front();
  // The first eight characters of a UUID are the hex digits before its first hyphen, so SafePart
  // keeps them as they are.
  const std::string id = Uuid::NewV4().substr(0, PC_ID_LENGTH);
  std::string problem;
  if (std::error_code error = engine::DataFolder::Create(file.parent_path()))
    problem = error.message();
  else
    problem = LineFile::Replace(file, id + "\n");
  if (problem.empty()) return id;
  // A PC that cannot keep its id is named by its host, so its statements still share one file.
  engine::Log::Error("RESULTS: cannot keep this PC's id in {0}: {1}", file.string(), problem);
  // Zero-filled and passed one byte short, so the name is ended even if it had to be cut.
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  // Dots and hyphens in the host name turn into '_', so "lab-pc" becomes "lab_pc".
  return ResultsFolder::SafePart(host);
}

}  // namespace glacium
