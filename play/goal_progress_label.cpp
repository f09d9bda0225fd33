#include "play/goal_progress_label.h"

#include <cmath>

#include "locale/locale.h"
#include "play/game_manager.h"

namespace glacium {

void GoalProgressLabel::Update() {
  GameManager* manager = GameManager::Instance();
  const GoalJudge* judge = manager ? manager->Goal() : nullptr;
  if (panel) panel->SetActive(judge != nullptr);
  if (!judge || !label) return;
  const std::string& sentence = Locale::Text(judge->Goal().text);
  // Whole seconds only, counted down to the second already held.
  const long held = long(std::floor(judge->HeldSeconds()));
  const long asked = std::lround(judge->Goal().seconds);
  label->SetText(judge->Met() ? Locale::Format("hud.goalMet", sentence)
                              : Locale::Format("hud.goal", sentence, held, asked));
}

}  // namespace glacium
