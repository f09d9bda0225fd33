#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace glacium {

/// One of the quiz's three answer buttons: shows an answer, knows whether it is the right one,
/// and shows its reveal colour once the question has been answered.
class QuizAnswer : public engine::Component {
 public:
  /// The button's face.
  engine::Ref<engine::Image> topImage;
  /// The badge on the face, tinted with it.
  engine::Ref<engine::Image> pressedImage;
  engine::Ref<engine::Text> text;
  /// On the badge: empty until the reveal, then a tick or a cross, so the result does not
  /// rest on colour alone.
  engine::Ref<engine::Text> mark;
  /// Empty until the reveal, then "Your answer" on the one chosen and "Right answer" on a right
  /// one that was not, so the child finds their own choice without reading colours.
  engine::Ref<engine::Text> tag;
  engine::Ref<engine::Button> button;
  /// Tint shown when the answers are revealed.
  engine::Color revealColor = engine::Color::White();

  /// Whether the answer on this button is the right one.
  bool IsCorrect() const { return isCorrect; }
  void SetIsCorrect(bool correct) { isCorrect = correct; }

  /// Makes the button pressable, tints both images white, shows `answerText` and keeps the
  /// reveal colour and whether the answer is right.
  void AssignData(const std::string& answerText, engine::Color color, bool correct);
  /// Locks the button. A right answer, and the `chosen` one, take the reveal colour, a tick or
  /// a cross on the badge and their tag; a wrong answer the child did not choose stays plain.
  void Reveal(bool chosen);

 private:
  void Tint(engine::Color color);

  bool isCorrect = false;
};

}  // namespace glacium
