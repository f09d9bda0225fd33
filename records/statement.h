#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace glacium {

/// One learning record in the xAPI 1.0.3 statement format: who (the class code and the name the
/// child gave, nothing else about them), did what (completed a level, answered a question), with
/// which result, when. The ids of the verbs and activities are listed in the README.
class Statement {
 public:
  /// Prefix of every activity and extension id of the game.
  static constexpr const char* IRI_ROOT = "urn:glacium";
  static constexpr const char* COMPLETED = "http://adlnet.gov/expapi/verbs/completed";
  static constexpr const char* ANSWERED = "http://adlnet.gov/expapi/verbs/answered";
  /// The level's points, beside the stars that are its score.
  static constexpr const char* POINTS_EXTENSION = "urn:glacium:extension:points";

  /// Who plays: shown in records as "<classCode>/<playerName>".
  struct Player {
    std::string classCode;
    std::string playerName;
  };
  /// One level played to its end.
  struct LevelPlay {
    int levelId = 0;
    /// The level's title in `language`.
    std::string levelName;
    bool isQuiz = false;
    int points = 0;
    /// 0 to 3.
    int stars = 0;
    /// Whether the level's science goal was met; none for a level without a goal.
    std::optional<bool> goalMet;
    /// Game seconds from the level's start to its end.
    double seconds = 0.0;
    /// Language code of the texts (en, de...).
    std::string language;
  };
  /// One quiz question answered.
  struct QuizChoice {
    /// The quiz level asking it.
    int levelId = 0;
    int questionId = 0;
    /// The question and the chosen answer as shown, in `language`.
    std::string questionText;
    std::string chosenAnswer;
    bool correct = false;
    /// The points a right answer earns.
    int difficulty = 0;
    std::string language;
  };

  /// "completed" with the level as its object, stars out of 3 as the score, the goal as success.
  static Statement Completed(const Player& player, const LevelPlay& play);
  /// "answered" with the question as its object, the level as its parent, the chosen answer as
  /// the response.
  static Statement Answered(const Player& player, const QuizChoice& choice);

  /// The statement's id, a fresh UUID, so one play counted in two files is counted once.
  std::string Id() const;
  const nlohmann::json& Json() const { return json_; }
  /// The statement as one line of JSON, without its newline.
  std::string Line() const;

  /// The activity id of a level and of a question.
  static std::string LevelIri(int levelId);
  static std::string QuestionIri(int questionId);
  /// `seconds` as an ISO 8601 duration ("PT62.5S").
  static std::string Duration(double seconds);

 private:
  explicit Statement(nlohmann::json json) : json_(std::move(json)) {}
  static nlohmann::json Base(const Player& player, const char* verb, const char* verbName,
                             const std::string& language);

  nlohmann::json json_;
};

}  // namespace glacium
