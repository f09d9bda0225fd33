/*
 * Turns script text into timed events and events back into text. Both directions read one table of
 * verbs, so a verb is written and read in the same form. Load reads a whole file and hands its
 * text to Parse, which takes the record fields from the first line, cuts comments, passes each
 * remaining line to ParseLine and sorts the result by time. The helpers return a problem as text,
 * empty for success; the first problem ends the parse and is reported with the script's name and
 * line number.
 */
#include "engine/input/script.h"

#include <SDL.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace engine {

namespace {

struct VerbForm {
  const char* word;
  Script::Verb verb;
  // REST takes everything after the verb as one argument, so names with spaces such as "Left
  // Shift" need no quotes.
  enum { NONE, XY, ID_XY, REST } args;
};

constexpr VerbForm VERBS[] = {
    {"mouse-down", Script::Verb::MOUSE_DOWN, VerbForm::XY},
    {"mouse-move", Script::Verb::MOUSE_MOVE, VerbForm::XY},
    {"mouse-up", Script::Verb::MOUSE_UP, VerbForm::XY},
    {"touch-down", Script::Verb::TOUCH_DOWN, VerbForm::ID_XY},
    {"touch-move", Script::Verb::TOUCH_MOVE, VerbForm::ID_XY},
    {"touch-up", Script::Verb::TOUCH_UP, VerbForm::ID_XY},
    {"key-down", Script::Verb::KEY_DOWN, VerbForm::REST},
    {"key-up", Script::Verb::KEY_UP, VerbForm::REST},
    {"click", Script::Verb::CLICK, VerbForm::REST},
    {"screenshot", Script::Verb::SCREENSHOT, VerbForm::REST},
    {"quit", Script::Verb::QUIT, VerbForm::NONE},
};

// The whole word must be used up: "12" parses, while "12px" stops early and fails. An empty word
// fails too, which is how missing arguments are caught.
template <typename T>
bool ParseNumber(const std::string& word, T& value) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && ptr == end;
}

// Carriage returns count as blanks, so lines of a file with Windows line ends parse the same.
std::string Trimmed(const std::string& text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool IsKeyVerb(Script::Verb verb) {
  return verb == Script::Verb::KEY_DOWN || verb == Script::Verb::KEY_UP;
}

// Returns the problem with a line, or empty when `event` was filled.
std::string ParseLine(const std::string& line, Script::Event& event) {
  std::istringstream words(line);
  std::string time, verb;
  words >> time >> verb;
  if (!ParseNumber(time, event.time) || event.time < 0.0)
    return fmt::format("\"{0}\" is not a time in seconds", time);
  const VerbForm* form = nullptr;
  for (const VerbForm& f : VERBS)
    if (verb == f.word) form = &f;
  if (!form) return fmt::format("unknown verb \"{0}\"", verb);
  event.verb = form->verb;
  // The stream stands just after the verb, so for "1.5 key-down Left Shift" the rest is "Left
  // Shift" once trimmed.
  std::string rest;
  std::getline(words, rest);
  rest = Trimmed(rest);
  std::istringstream args(rest);
  std::string a, b, c, extra;
  switch (form->args) {
    case VerbForm::NONE:
      if (!rest.empty()) return fmt::format("{0} takes no arguments", verb);
      return {};
    case VerbForm::XY:
      // A missing number leaves its word empty and ParseNumber rejects it; a surplus word lands in
      // extra.
      args >> a >> b >> extra;
      if (!ParseNumber(a, event.x) || !ParseNumber(b, event.y) || !extra.empty())
        return fmt::format("{0} needs X Y in pixels", verb);
      return {};
    case VerbForm::ID_XY:
      args >> a >> b >> c >> extra;
      if (!ParseNumber(a, event.id) || !ParseNumber(b, event.x) || !ParseNumber(c, event.y) ||
          !extra.empty())
        return fmt::format("{0} needs ID X Y (a whole-number ID, pixels)", verb);
      return {};
    case VerbForm::REST:
      if (rest.empty()) return fmt::format("{0} needs an argument", verb);
      event.argument = rest;
      // Checking the name here makes a misspelt key fail while the script is read, not go
      // unnoticed during the run.
      if (IsKeyVerb(event.verb) && SDL_GetKeyFromName(rest.c_str()) == SDLK_UNKNOWN)
        return fmt::format(
            "unknown key \"{0}\" (keys go by their SDL names: Return, Space, Tab, "
            "Escape, Up, Left Shift, A, 1...)",
            rest);
      return {};
  }
  return {};
}

// Reads `# glacium-record key=value ...`; returns the problem, or empty.
std::string ParseRecordMark(const std::string& line, std::map<std::string, std::string>& fields) {
  std::istringstream words(line.substr(std::string(Script::RECORD_MARK).size()));
  std::string word;
  while (words >> word) {
    // The first equals sign splits the field, so "a=b=c" gives a the value "b=c". A value may be
    // empty, a key may not.
    size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0)
      return fmt::format("\"{0}\" is not a key=value field", word);
    // emplace leaves an existing key alone and reports false, which exposes a repeated field.
    if (!fields.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
      return fmt::format("the field {0} is given twice", word.substr(0, equals));
  }
  return {};
}

}  // namespace

std::string Script::Format(const Event& event) {
  for (const VerbForm& f : VERBS) {
    if (f.verb != event.verb) continue;
    switch (f.args) {
      case VerbForm::NONE:
        return f.word;
      case VerbForm::XY:
        return fmt::format("{0} {1} {2}", f.word, event.x, event.y);
      case VerbForm::ID_XY:
        return fmt::format("{0} {1} {2} {3}", f.word, event.id, event.x, event.y);
      case VerbForm::REST:
        return fmt::format("{0} {1}", f.word, event.argument);
    }
  }
  return {};
}

std::string Script::FormatTime(double seconds) {
  seconds = std::max(0.0, seconds);
  // To the nearest 0.1 ms, unless that is later than the time (beyond the 1e-9 s a line's time
  // may pass its frame by): a line must not wait for the next frame.
  auto tenths = (long long)std::llround(seconds * 10000.0);
  // For 0.016667 s the nearest value is 167 tenths of a millisecond, or 0.0167, which is too late,
  // so it drops to 166 and the line reads 0.0166.
  if (double(tenths) / 10000.0 > seconds + 5e-10) tenths = (long long)std::floor(seconds * 10000.0);
  // The fraction is padded to four digits: 500 becomes 0.0500, where an unpadded 0.500 would mean
  // half a second.
  return fmt::format("{0}.{1:04}", tenths / 10000, tenths % 10000);
}

std::optional<Script> Script::Load(const std::string& path, std::string* error) {
  std::ifstream file(path);
  if (!file) {
    if (error) *error = fmt::format("{0}: cannot read the script", path);
    return std::nullopt;
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path, error);
}

std::optional<Script> Script::Parse(const std::string& text, const std::string& name,
                                    std::string* error) {
  Script script;
  script.name_ = name;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (number == 1 && line.rfind(RECORD_MARK, 0) == 0) {
      std::string problem = ParseRecordMark(Trimmed(line), script.recordFields_);
      if (!problem.empty()) {
        if (error) *error = fmt::format("{0}:1: {1}", name, problem);
        return std::nullopt;
      }
      continue;
    }
    // Without a comment sign find returns npos and substr keeps the whole line. The cut applies
    // inside arguments too, so no name can contain the sign.
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    Event event;
    event.line = number;
    std::string problem = ParseLine(line, event);
    if (!problem.empty()) {
      if (error) *error = fmt::format("{0}:{1}: {2}", name, number, problem);
      return std::nullopt;
    }
    script.events_.push_back(std::move(event));
  }
  // Stability matters for a press and release written with the same time: they must stay in file
  // order. ScriptEventSource also depends on the sorting, as it stops at the first event not yet
  // due.
  std::stable_sort(script.events_.begin(), script.events_.end(),
                   [](const Event& a, const Event& b) { return a.time < b.time; });
  return script;
}

}  // namespace engine
