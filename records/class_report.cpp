/*
 * Adds up JSON statements, one per line, into tallies per child and per question, and renders them
 * as a web page and a CSV text. Write drives the work: Read lists the files, ReadFile cuts them
 * into lines, and Add checks a line before counting it in `children_` and `questions_`, with
 * `seen_` stopping a repeated statement id from counting twice. What cannot be used becomes an
 * entry in `problems_` and reading goes on with the next line or file. Html and Csv both take
 * their rows from Children and Questions, which compute them from the tallies at each call.
 */
#include "records/class_report.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <regex>

#include "engine/core/bounded_file.h"
#include "records/line_file.h"
#include "records/statement.h"

namespace glacium {

namespace {

using nlohmann::json;

// Follows the keys down through nested objects; null when a key is missing or something on the way
// is not an object. The result points into `from` and is valid only as long as that is.
const json* At(const json& from, std::initializer_list<const char*> path) {
  const json* at = &from;
  for (const char* key : path) {
    if (!at->is_object()) return nullptr;
    auto found = at->find(key);
    if (found == at->end()) return nullptr;
    at = &*found;
  }
  return at;
}

// Missing and not a string both come back empty, so callers have a single case to test.
std::string Text(const json& from, std::initializer_list<const char*> path) {
  const json* at = At(from, path);
  return at && at->is_string() ? at->get<std::string>() : std::string();
}

// The first name of a language map, whatever its language.
std::string FirstName(const json& statement) {
  const json* names = At(statement, {"object", "definition", "name"});
  if (!names || !names->is_object()) return {};
  for (const auto& name : names->items())
    if (name.value().is_string()) return name.value().get<std::string>();
  return {};
}

// The number after an id's prefix, for ids the game writes; none for any other.
bool IdNumber(const std::string& id, const std::string& prefix, int& number) {
  // Nine digits at most keep std::stoi within a 32-bit int: 999999999 fits below 2147483647. The
  // whole rest must match, so "12" is taken and "12a" is not.
  static const std::regex DIGITS("-?[0-9]{1,9}");
  if (id.rfind(prefix, 0) != 0) return false;
  const std::string rest = id.substr(prefix.size());
  if (!std::regex_match(rest, DIGITS)) return false;
  number = std::stoi(rest);
  return true;
}

// Works in one pass over the input, so the ampersands it writes are not escaped again. Typed
// "&lt;" becomes "&amp;lt;" and shows on the page as it was typed.
std::string Escape(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// A name typed as "=HYPERLINK(...)" must reach the spreadsheet as the text it is.
std::string Cell(const std::string& text) {
  std::string cell = text;
  if (!cell.empty() && std::string("=+-@\t\r").find(cell.front()) != std::string::npos)
    cell = "'" + cell;
  // Quoting comes after the apostrophe, which therefore ends up inside the quotes: =A1,"x" becomes
  // "'=A1,""x""". A cell without comma, quote or line break goes out unquoted.
  if (cell.find_first_of(",\"\n\r") == std::string::npos) return cell;
  std::string quoted = "\"";
  for (char c : cell) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::string Row(std::initializer_list<std::string> cells) {
  std::string row;
  for (const std::string& cell : cells) row += (row.empty() ? "" : ",") + Cell(cell);
  return row + "\r\n";
}

// In print the row shading goes, a row is kept on one page where possible, and the table head
// repeats on each page a table runs over.
constexpr const char* STYLE = R"css(
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 16px; color: #14213d;
       margin: 2em; }
h1 { font-size: 1.6em; } h2 { font-size: 1.25em; margin-top: 1.6em; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #8da9c4; padding: 0.35em 0.6em; text-align: left; }
th { background: #dbe9f6; }
td.n { text-align: right; }
tr:nth-child(even) td { background: #f2f7fc; }
.note { color: #44546a; }
@media print {
  body { margin: 0; font-size: 11pt; color: #000; }
  th { background: #e6e6e6; }
  tr:nth-child(even) td { background: none; }
  table { page-break-inside: auto; } tr { page-break-inside: avoid; }
  thead { display: table-header-group; }
}
)css";

}  // namespace

ClassReport ClassReport::Read(const std::filesystem::path& folder) {
  ClassReport report;
  engine::BoundedFile::Listing listing = engine::BoundedFile::List(folder.string(), ".jsonl");
  // A folder that cannot be listed still yields a report, with this one problem and empty tallies.
  if (listing.error) {
    report.problems_.push_back(
        fmt::format("{0}: cannot read the folder: {1}", folder.string(), listing.error.message()));
    return report;
  }
  // Entries the listing skipped are reported together with the lines that could not be used.
  report.problems_.insert(report.problems_.end(), listing.skipped.begin(), listing.skipped.end());
  for (const std::string& file : listing.files) report.ReadFile(file);
  return report;
}

void ClassReport::ReadFile(const std::filesystem::path& file) {
  // Counted before reading, so a file that cannot be read is still part of the total.
  ++files_;
  engine::BoundedFile::Contents contents =
      engine::BoundedFile::Read(file.string(), LineFile::MAX_BYTES);
  if (!contents.bytes) {
    problems_.push_back(fmt::format("{0}: {1}", file.string(), contents.problem));
    return;
  }
  const std::string& bytes = *contents.bytes;
  std::size_t start = 0;
  // `number` counts from 1 and includes blank lines, so a message gives the line's real place in
  // the file. A file ending in a newline leaves `start` at the size and the loop ends.
  for (int number = 1; start < bytes.size(); ++number) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) {
      problems_.push_back(
          fmt::format("{0}:{1}: the last line is cut off (a write that did not "
                      "finish)",
                      file.string(), number));
      return;
    }
    std::string line = bytes.substr(start, end - start);
    // Moved on before the blank-line test; otherwise the `continue` would meet the same line for
    // ever.
    start = end + 1;
    if (line.empty()) continue;
    if (std::string problem = Add(line); !problem.empty())
      problems_.push_back(fmt::format("{0}:{1}: {2}", file.string(), number, problem));
  }
}

// Returns the problem, or an empty string when the line was counted or its id was seen before. All
// checks come before the first change to a tally, so a refused line leaves no trace.
std::string ClassReport::Add(const std::string& line) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next test.
  json statement = json::parse(line, nullptr, false);
  if (!statement.is_object()) return "not a JSON object";
  const std::string id = Text(statement, {"id"});
  if (id.empty()) return "no statement id";
  const std::string name = Text(statement, {"actor", "account", "name"});
  if (name.empty()) return "no actor account name";
  const std::string verb = Text(statement, {"verb", "id"});
  const std::string object = Text(statement, {"object", "id"});
  const json* raw = At(statement, {"result", "score", "raw"});
  const json* success = At(statement, {"result", "success"});
  // Needed for both verbs and tested before the verb is looked at. A score written as 3.0 is not
  // an integer to the JSON library and is refused.
  if (!raw || !raw->is_number_integer()) return "no whole result.score.raw";
  // `success` may be absent here: a completed level then counts without a goal met, while an
  // answer is refused further down.
  if (success && !success->is_boolean()) return "result.success is not true or false";
  int number = 0;
  if (verb == Statement::COMPLETED) {
    if (!IdNumber(object, std::string(Statement::IRI_ROOT) + ":level:", number))
      return fmt::format("object.id \"{0}\" is no level of the game", object);
    // The id is stored only once the line has passed its checks, so a refused line does not block
    // a later valid one with the same id.
    if (!seen_.insert(id).second) return {};
    // A new entry starts at 0, and a level finished with no stars still gets one, so it counts as
    // played.
    int& best = children_[name].bestStars[object];
    // Scores are held to 0 to 3 and the best one stays: plays of 1, 5 and 2 leave 3.
    best = std::max(best, std::clamp(raw->get<int>(), 0, 3));
    // A goal once met stays met; a later play that misses it removes nothing.
    if (success && success->get<bool>()) children_[name].goalsMet.insert(object);
    return {};
  }
  if (verb == Statement::ANSWERED) {
    if (!IdNumber(object, std::string(Statement::IRI_ROOT) + ":question:", number))
      return fmt::format("object.id \"{0}\" is no question of the game", object);
    if (!success) return "an answer without result.success";
    if (!seen_.insert(id).second) return {};
    const bool right = success->get<bool>();
    ChildTally& child = children_[name];
    ++child.quizAnswered;
    QuestionCounts& question = questions_[number];
    ++question.answered;
    // The last text read wins, so file and line order decide between two wordings; a statement
    // without a name keeps the earlier text.
    if (std::string text = FirstName(statement); !text.empty()) question.text = text;
    if (right) {
      ++child.quizRight;
      // A negative score adds 0, so points cannot fall.
      child.quizPoints += std::max(raw->get<int>(), 0);
      ++question.right;
    } else {
      // Wrong answers are told apart by their text; a missing response is counted under the empty
      // string.
      ++question.wrong[Text(statement, {"result", "response"})];
    }
    return {};
  }
  return fmt::format("verb.id \"{0}\" is no verb of the game", verb);
}

std::vector<ClassReport::Child> ClassReport::Children() const {
  std::vector<Child> children;
  for (const auto& [name, tally] : children_) {
    // Only the first slash splits: "3B/fox" gives class "3B" and child "fox", and "3B/fox/2" gives
    // child "fox/2". Without a slash the class is empty and the whole name is the child.
    const std::size_t slash = name.find('/');
    Child child{name,
                slash == std::string::npos ? std::string() : name.substr(0, slash),
                slash == std::string::npos ? name : name.substr(slash + 1),
                int(tally.bestStars.size()),
                0,
                int(tally.goalsMet.size()),
                tally.quizAnswered,
                tally.quizRight,
                tally.quizPoints};
    // Fills the stars, given as 0 above, with the sum of the best result of each level.
    for (const auto& level : tally.bestStars) child.stars += level.second;
    children.push_back(child);
  }
  return children;
}

std::vector<ClassReport::QuestionTally> ClassReport::Questions() const {
  std::vector<QuestionTally> questions;
  for (const auto& [id, counts] : questions_) {
    // The count stays 0 only when no wrong answer was given. Html tests the count and not the
    // text, because the text chosen most can itself be empty.
    QuestionTally tally{id, counts.text, counts.answered, counts.right, {}, 0};
    // The map runs in text order, so the first of equals stays.
    for (const auto& [answer, count] : counts.wrong)
      if (count > tally.mostChosenWrongCount) {
        tally.mostChosenWrong = answer;
        tally.mostChosenWrongCount = count;
      }
    questions.push_back(tally);
  }
  return questions;
}

std::string ClassReport::Html() const {
  // The style is written into the page, so the page needs no second file beside it.
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Glacium class report</title>\n<style>" +
      std::string(STYLE) + "</style>\n</head>\n<body>\n<h1>Class report</h1>\n";
  page += fmt::format("<p class=\"note\">{0} records from {1} files; {2} lines left out.</p>\n",
                      Statements(), Files(), problems_.size());
  page +=
      "<h2>Children</h2>\n<table>\n<thead><tr><th>Class</th><th>Child</th><th>Levels played</th>"
      "<th>Stars</th><th>Goals met</th><th>Quiz: right of answered</th>"
      "<th>Quiz points</th></tr></thead>\n<tbody>\n";
  // The class code is argument 7, passed last but placed in the first cell; a change to the
  // columns must keep the numbers and the argument order in step.
  for (const Child& child : Children())
    page += fmt::format(
        "<tr><td>{7}</td><td>{0}</td><td class=\"n\">{1}</td><td class=\"n\">{2}</td>"
        "<td class=\"n\">{3}</td><td class=\"n\">{4} of {5}</td><td class=\"n\">{6}</td></tr>\n",
        Escape(child.player), child.levelsPlayed, child.stars, child.goalsMet, child.quizRight,
        child.quizAnswered, child.quizPoints, Escape(child.classCode));
  page +=
      "</tbody>\n</table>\n<h2>Questions</h2>\n<table>\n<thead><tr><th>Question</th>"
      "<th>Answered</th><th>Right</th><th>Wrong answer chosen most</th></tr></thead>\n"
      "<tbody>\n";
  // A question whose text was not found in any statement is shown by its id, such as "#12".
  for (const QuestionTally& question : Questions())
    page += fmt::format(
        "<tr><td>{0}</td><td class=\"n\">{1}</td><td class=\"n\">{2}</td><td>{3}</td></tr>\n",
        Escape(question.text.empty() ? fmt::format("#{0}", question.questionId) : question.text),
        question.answered, question.right,
        question.mostChosenWrongCount == 0
            ? std::string("-")
            : fmt::format("{0} ({1}&times;)", Escape(question.mostChosenWrong),
                          question.mostChosenWrongCount));
  page += "</tbody>\n</table>\n";
  if (!problems_.empty()) {
    page += "<h2>Lines left out</h2>\n<ul>\n";
    for (const std::string& problem : problems_) page += "<li>" + Escape(problem) + "</li>\n";
    page += "</ul>\n";
  }
  return page + "</body>\n</html>\n";
}

std::string ClassReport::Csv() const {
  std::string csv = Row({"class", "child", "levels played", "stars", "goals met", "quiz answered",
                         "quiz right", "quiz points"});
  for (const Child& child : Children())
    csv += Row({child.classCode, child.player, std::to_string(child.levelsPlayed),
                std::to_string(child.stars), std::to_string(child.goalsMet),
                std::to_string(child.quizAnswered), std::to_string(child.quizRight),
                std::to_string(child.quizPoints)});
  // The second table follows in the same text after a blank line, with its own heading row.
  csv += "\r\n" + Row({"question id", "question", "answered", "right", "wrong answer chosen most",
                       "times chosen"});
  for (const QuestionTally& question : Questions())
    csv += Row({std::to_string(question.questionId), question.text,
                std::to_string(question.answered), std::to_string(question.right),
                question.mostChosenWrong, std::to_string(question.mostChosenWrongCount)});
  return csv;
}

std::filesystem::path ClassReport::CsvPath(const std::filesystem::path& page) {
  // replace_extension changes the path it is called on, so it works on a copy.
  std::filesystem::path csv = page;
  return csv.replace_extension(".csv");
}

std::string ClassReport::Write(const std::filesystem::path& folder,
                               const std::filesystem::path& page, ClassReport& report) {
  std::error_code error;
  // Passing `error` keeps this from throwing; a path that cannot be examined gives the same
  // message as a missing folder.
  if (!std::filesystem::is_directory(folder, error))
    return fmt::format("{0}: no such folder", folder.string());
  // `report` is filled before anything is written, so the caller has the tallies even when writing
  // fails.
  report = Read(folder);
  // Both texts are built before the first write. The page goes first: if it fails the CSV is not
  // tried, and if the CSV fails the new page is already in place.
  for (const auto& [file, text] :
       {std::pair{page, report.Html()}, std::pair{CsvPath(page), report.Csv()}})
    if (std::string problem = LineFile::Replace(file, text); !problem.empty())
      return fmt::format("{0}: cannot write: {1}", file.string(), problem);
  return {};
}

}  // namespace glacium
