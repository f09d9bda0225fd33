#include "tutorial/ui_tutorial_message.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace glacium {

namespace {

// In front of the level's interface.
constexpr float MESSAGE_DEPTH = 15.0f;

}  // namespace

void UITutorialMessage::SetMessage(const std::string& messageText, engine::Vector2 pos) {
  if (text) text->SetText(messageText);
  transform().SetLocalPosition({pos.x, pos.y, MESSAGE_DEPTH});
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  // Widgets are laid out by their rectangle: the position goes there too.
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(pos);
}

void UITutorialMessage::ShowNextControl(bool shown) {
  if (nextControl) nextControl->SetActive(shown);
}

}  // namespace glacium
