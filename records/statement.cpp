/*
 * Turns a finished level or an answered quiz question into one learning record held as JSON.
 * Completed and Answered both start from Base, which fills what the two kinds share (id, time,
 * player, verb and game), then add their own object and result. Stars, points, difficulty and
 * seconds are brought into range on the way. Line then writes the record as text.
 */
#include "records/statement.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "records/uuid.h"

namespace glacium {

namespace {

using nlohmann::json;

constexpr const char* VERSION = "1.0.3";
constexpr const char* GAME_TYPE = "http://activitystrea.ms/schema/1.0/game";
constexpr const char* LEVEL_TYPE = "http://adlnet.gov/expapi/activities/simulation";
constexpr const char* QUIZ_TYPE = "http://adlnet.gov/expapi/activities/assessment";
constexpr const char* QUESTION_TYPE = "http://adlnet.gov/expapi/activities/question";
constexpr int MAX_STARS = 3;

// UTC with milliseconds, as record stores sort by it.
std::string UtcNow() {
  using namespace std::chrono;
  // Cut to milliseconds first, so count() below counts milliseconds and its remainder by 1000 is
  // the fraction: 1700000000123 ends in .123.
  const auto now = time_point_cast<milliseconds>(system_clock::now());
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  const auto millis = now.time_since_epoch().count() % 1000;
  // tm_year counts from 1900 and tm_mon from 0. The fixed widths make the order of the texts the
  // order of the times.
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", utc.tm_year + 1900,
                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
}

// A language map needs a tag; a game without one shows English.
std::string Tag(const std::string& language) {
  return language.empty() ? "en" : language;
}

json Activity(const std::string& id, const char* type, const std::string& name,
              const std::string& language) {
  return {{"objectType", "Activity"},
          {"id", id},
          {"definition", {{"type", type}, {"name", {{Tag(language), name}}}}}};
}

json GameActivity() {
  return {{"objectType", "Activity"},
          {"id", std::string(Statement::IRI_ROOT) + ":game"},
          {"definition", {{"type", GAME_TYPE}, {"name", {{"en", "Glacium"}}}}}};
}

}  // namespace

std::string Statement::LevelIri(int levelId) {
  return fmt::format("{0}:level:{1}", IRI_ROOT, levelId);
}

std::string Statement::QuestionIri(int questionId) {
  return fmt::format("{0}:question:{1}", IRI_ROOT, questionId);
}

std::string Statement::Duration(double seconds) {
  // NaN, infinite and negative times count as zero, which comes out as PT0S.
  if (!std::isfinite(seconds) || seconds < 0.0) seconds = 0.0;
  // Hundredths are finer than anyone reads; trailing zeros go.
  std::string number = fmt::format("{:.2f}", seconds);
  while (number.back() == '0') number.pop_back();
  // The point stops the loop above, so zeros of the whole number stay: 60.00 becomes "60." and
  // then 60.
  if (number.back() == '.') number.pop_back();
  return "PT" + number + "S";
}

json Statement::Base(const Player& player, const char* verb, const char* verbName,
                     const std::string& language) {
  // The id is made here, once per statement: Line repeats it however often it is called, while a
  // second statement built from the same play gets a new one.
  return {{"id", Uuid::NewV4()},
          {"version", VERSION},
          {"timestamp", UtcNow()},
          {"actor",
           {{"objectType", "Agent"},
            {"account",
             {{"homePage", IRI_ROOT}, {"name", player.classCode + "/" + player.playerName}}}}},
          {"verb", {{"id", verb}, {"display", {{"en-US", verbName}}}}},
          {"context",
           {{"platform", "Glacium"},
            {"language", Tag(language)},
            {"contextActivities", {{"grouping", json::array({GameActivity()})}}}}}};
}

Statement Statement::Completed(const Player& player, const LevelPlay& play) {
  json body = Base(player, COMPLETED, "completed", play.language);
  body["object"] = Activity(LevelIri(play.levelId), play.isQuiz ? QUIZ_TYPE : LEVEL_TYPE,
                            play.levelName, play.language);
  json result = {
      {"score", {{"raw", std::clamp(play.stars, 0, MAX_STARS)}, {"min", 0}, {"max", MAX_STARS}}},
      {"completion", true},
      {"duration", Duration(play.seconds)},
      {"extensions", {{POINTS_EXTENSION, std::max(play.points, 0)}}}};
  // Left out for a level without a goal, which tells it from a goal that was missed.
  if (play.goalMet) result["success"] = *play.goalMet;
  body["result"] = result;
  return Statement(std::move(body));
}

Statement Statement::Answered(const Player& player, const QuizChoice& choice) {
  json body = Base(player, ANSWERED, "answered", choice.language);
  body["object"] =
      Activity(QuestionIri(choice.questionId), QUESTION_TYPE, choice.questionText, choice.language);
  // Added beside the grouping that Base has set; assigning contextActivities as a whole would lose
  // the game.
  body["context"]["contextActivities"]["parent"] =
      json::array({{{"objectType", "Activity"}, {"id", LevelIri(choice.levelId)}}});
  // At difficulty 3 a right answer scores 3 of 3, a wrong one 0 of 3. A negative difficulty counts
  // as 0, so max is not below min.
  const int worth = std::max(choice.difficulty, 0);
  body["result"] = {{"score", {{"raw", choice.correct ? worth : 0}, {"min", 0}, {"max", worth}}},
                    {"success", choice.correct},
                    {"response", choice.chosenAnswer}};
  return Statement(std::move(body));
}

std::string Statement::Id() const {
  return json_.at("id").get<std::string>();
}

// The indent of -1 keeps the JSON on one line, and a line break inside an answer is escaped, so
// one record stays one line.
std::string Statement::Line() const {
  // A broken UTF-8 name the child typed must not cost the whole record.
  return json_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace glacium
