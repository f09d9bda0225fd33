/*
 * Takes an answer button through its two states: AssignData resets the look and stores the colour
 * and outcome, and Reveal later locks the button and shows what was stored. Unassigned widgets are
 * skipped.
 */
#include "quiz/quiz_answer.h"

#include "locale/locale.h"

namespace glacium {

namespace {
constexpr const char* TICK = "\u2714";
constexpr const char* CROSS = "\u2718";
}  // namespace

void QuizAnswer::Tint(engine::Color color) {
  if (topImage) topImage->SetColor(color);
  if (pressedImage) pressedImage->SetColor(color);
}

void QuizAnswer::AssignData(const std::string& answerText, engine::Color color, bool correct) {
  if (button) button->SetInteractable(true);
  Tint(engine::Color::White());
  if (text) text->SetText(answerText);
  if (mark) mark->SetText("");
  if (tag) tag->SetText("");
  revealColor = color;
  isCorrect = correct;
}

void QuizAnswer::Reveal(bool chosen) {
  if (button) button->SetInteractable(false);
  // A wrong answer not chosen is locked by now but keeps its white tint and empty mark.
  if (!chosen && !isCorrect) return;
  Tint(revealColor);
  if (mark) mark->SetText(isCorrect ? TICK : CROSS);
  if (tag) tag->SetText(Locale::Text(chosen ? "quiz.yourAnswer" : "quiz.theRightAnswer"));
}

}  // namespace glacium
