#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace glacium {

/// What a class did, read from every statement file of a results folder: per child the levels
/// played, stars, goals met and quiz score, per question how many answered it right and the
/// wrong answer chosen most. A statement counted in two files is counted once, by its id.
class ClassReport {
 public:
  struct Child {
    /// The record's account name, "<classCode>/<playerName>".
    std::string name;
    /// The two parts of the name, split at its first '/'.
    std::string classCode;
    std::string player;
    /// Levels played to their end, each level once.
    int levelsPlayed = 0;
    /// The best stars of each level played, added up, as the map counts them.
    int stars = 0;
    /// Levels whose science goal was met at least once.
    int goalsMet = 0;
    int quizAnswered = 0;
    int quizRight = 0;
    /// The points the right answers earned.
    int quizPoints = 0;
  };
  struct QuestionTally {
    int questionId = 0;
    std::string text;
    int answered = 0;
    int right = 0;
    /// The wrong answer chosen most (of equals, the first in text order); empty when none was.
    std::string mostChosenWrong;
    int mostChosenWrongCount = 0;
  };

  /// Reads every `.jsonl` file of `folder`. A line that is no statement of the game is named
  /// in `Problems()` with its file and line number and left out.
  static ClassReport Read(const std::filesystem::path& folder);

  std::vector<Child> Children() const;
  std::vector<QuestionTally> Questions() const;
  const std::vector<std::string>& Problems() const { return problems_; }
  int Files() const { return files_; }
  int Statements() const { return int(seen_.size()); }

  /// One self-contained page (styles inline, no outside file), readable when printed.
  std::string Html() const;
  /// Two tables, children then questions, with a blank line between; cells quoted where needed
  /// and a text a spreadsheet would run as a formula kept as text.
  std::string Csv() const;

  /// Reads `folder` and writes the page to `page` and the CSV beside it (same name, `.csv`).
  /// Returns why not, empty when both are written; lines left out are in `report.Problems()`.
  static std::string Write(const std::filesystem::path& folder, const std::filesystem::path& page,
                           ClassReport& report);
  /// The CSV beside a page.
  static std::filesystem::path CsvPath(const std::filesystem::path& page);

 private:
  struct ChildTally {
    std::map<std::string, int> bestStars;
    std::set<std::string> goalsMet;
    int quizAnswered = 0;
    int quizRight = 0;
    int quizPoints = 0;
  };
  struct QuestionCounts {
    std::string text;
    int answered = 0;
    int right = 0;
    std::map<std::string, int> wrong;
  };

  void ReadFile(const std::filesystem::path& file);
  /// Adds one statement; why it is no statement of the game, empty when added.
  std::string Add(const std::string& line);

  std::map<std::string, ChildTally> children_;
  std::map<int, QuestionCounts> questions_;
  std::set<std::string> seen_;
  std::vector<std::string> problems_;
  int files_ = 0;
};

}  // namespace glacium
