#include "play/goal_progress_label.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text_layout.h"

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
  FitPanel();
}

void GoalProgressLabel::FitPanel() {
  auto* box = panel ? panel->GetComponent<engine::RectTransform>() : nullptr;
  if (!box) return;
  const engine::Vector2 size = box->sizeDelta();
  // Laid out at the tallest first, so no line is left out of the measure.
  box->SetSizeDelta({size.x, maxPanelHeight});
  const engine::TextLayout& layout = label->Measure();
  if (layout.lines.empty() || layout.pixelSize <= 0) return;
  // The label does not shrink, so its lines are at its own size: pixels to reference units.
  const float unitsPerPixel =
      float(label->fontSize()) * engine::Text::textScale() / float(layout.pixelSize);
  box->SetSizeDelta(
      {size.x, std::min(maxPanelHeight, layout.height * unitsPerPixel + panelPadding)});
}

}  // namespace glacium
