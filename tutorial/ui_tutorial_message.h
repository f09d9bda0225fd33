#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/vector2.h"
#include "engine/ui/text.h"

namespace glacium {

/// The label of one tutorial message on the interface.
class UITutorialMessage : public engine::Component {
 public:
  /// The label that shows the message.
  engine::Ref<engine::Text> text;
  /// The arrow that ends a click step; optional.
  engine::Ref<engine::GameObject> nextControl;

  /// Shows `messageText` with the message placed at `pos` inside its parent.
  void SetMessage(const std::string& messageText, engine::Vector2 pos);
  /// Shows the arrow only on steps that a click ends.
  void ShowNextControl(bool shown);
};

}  // namespace glacium
