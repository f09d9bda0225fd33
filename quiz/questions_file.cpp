/*
 * Reads the question list all or nothing: each entry passes through ReadQuestion, CheckQuestion
 * and CheckUnique, and the first failure discards the questions gathered so far. One JsonReader
 * goes through each step and holds the message, so the helpers return only true or false and Read
 * fetches the text when it gives up. AnswerSlips works later on questions already read; it reports
 * and rejects nothing.
 */
#include "quiz/questions_file.h"

#include <fmt/format.h>

#include "simulation/json_reader.h"

namespace glacium {

namespace {

/// A problem when `key` is absent: a question without it cannot be asked.
bool Require(JsonReader& r, const Json& object, const std::string& path, const char* key) {
  // After an earlier failure this check adds nothing, so the first problem is the one reported.
  if (!r.ok()) return false;
  if (object.contains(key)) return true;
  return r.Fail(JsonReader::Child(path, key), "missing");
}

// Only `content` goes through Require; `isCorrect` may be left out, and `out` starts as false.
bool ReadAnswer(JsonReader& r, const Json& question, const std::string& path, const char* key,
                Answer& out) {
  // Presence is settled first, because the lookup below takes the key as given.
  if (!Require(r, question, path, key)) return false;
  const Json& answer = question[key];
  std::string at = JsonReader::Child(path, key);
  return r.RequireObject(answer, at) && r.OnlyKeys(answer, at, {"content", "isCorrect"}) &&
         Require(r, answer, at, "content") && r.ReadString(answer, at, "content", out.content) &&
         r.ReadBool(answer, at, "isCorrect", out.isCorrect);
}

// Stops at the first problem, which can leave `out` partly filled; Read drops it then.
bool ReadQuestion(JsonReader& r, const Json& entry, const std::string& at, Question& out) {
  if (!r.RequireObject(entry, at) || !r.OnlyKeys(entry, at,
                                                 {"level", "ID", "difficulty", "question",
                                                  "helpText", "answer1", "answer2", "answer3"}))
    return false;
  // `helpText` is missing from this list because it is optional, the answers because ReadAnswer
  // requires each one itself.
  for (const char* key : {"level", "ID", "difficulty", "question"})
    if (!Require(r, entry, at, key)) return false;
  // The 1 is the lowest difficulty accepted, so 0 is refused; no upper limit is passed.
  return r.ReadInt(entry, at, "level", out.level) && r.ReadInt(entry, at, "ID", out.ID) &&
         r.ReadInt(entry, at, "difficulty", out.difficulty, 1) &&
         r.ReadString(entry, at, "question", out.question) &&
         r.ReadString(entry, at, "helpText", out.helpText) &&
         ReadAnswer(r, entry, at, "answer1", out.answer1) &&
         ReadAnswer(r, entry, at, "answer2", out.answer2) &&
         ReadAnswer(r, entry, at, "answer3", out.answer3);
}

// Require proves only that the key is there; an empty string gets past it and is refused here.
bool CheckQuestion(JsonReader& r, const Question& question, const std::string& at) {
  if (question.question.empty())
    return r.Fail(JsonReader::Child(at, "question"), "the question is empty");
  return true;
}

/// The level and ID name a question's text keys and its analytics event, so they are unique.
bool CheckUnique(JsonReader& r, const std::vector<Question>& earlier, const Question& question,
                 const std::string& at) {
  // Both numbers must match: level 1 with ID 4 and level 2 with ID 4 may stand together. The error
  // lands on the later question and names the earlier one by index.
  for (std::size_t i = 0; i < earlier.size(); ++i) {
    if (earlier[i].level != question.level || earlier[i].ID != question.ID) continue;
    return r.Fail(JsonReader::Child(at, "ID"),
                  fmt::format("level {0} has a question {1} already, at {2}", question.level,
                              question.ID, JsonReader::Element("$.questions", i)));
  }
  return true;
}

}  // namespace

QuestionsFile::Result QuestionsFile::Read(const std::string& path) {
  JsonReader reader(path);
  std::optional<Json> json = reader.Load();
  // The order matters: when loading failed, `json` is empty and must not be dereferenced.
  if (!json || !reader.OnlyKeys(*json, "$", {"questions"})) return {{}, reader.error()};
  const Json* list = reader.FindArray(*json, "$", "questions");
  if (!list) {
    // A null list can also mean the reader has already failed, and that message must be kept.
    if (reader.ok()) reader.Fail("$.questions", "missing");
    return {{}, reader.error()};
  }
  std::vector<Question> questions;
  for (std::size_t i = 0; i < list->size(); ++i) {
    Question question;
    std::string at = JsonReader::Element("$.questions", i);
    // The checks need a filled question, and uniqueness is tested before push_back so that a
    // question is not compared with itself.
    if (!ReadQuestion(reader, (*list)[i], at, question) || !CheckQuestion(reader, question, at) ||
        !CheckUnique(reader, questions, question, at))
      return {{}, reader.error()};
    questions.push_back(std::move(question));
  }
  return {std::move(questions), {}};
}

std::vector<std::string> QuestionsFile::AnswerSlips(const std::string& path,
                                                    const std::vector<Question>& questions) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const Question& q = questions[i];
    // Each bool adds 0 or 1, so the sum runs from 0 to 3; one or two right answers are no slip.
    int correct = q.answer1.isCorrect + q.answer2.isCorrect + q.answer3.isCorrect;
    if (correct != 0 && correct != 3) continue;
    lines.push_back(fmt::format("{0}: $.questions[{1}]: {2} marked \"isCorrect\": true", path, i,
                                correct == 0 ? "no answer is" : "all three answers are"));
  }
  return lines;
}

}  // namespace glacium
