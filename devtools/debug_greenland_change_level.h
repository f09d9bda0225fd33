#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace glacium {

/// Buttons and a label for the live level cycler: previous and next start the neighbouring
/// level of its list, and the label names the level last started.
class DebugGreenlandChangeLevel : public engine::Component {
 public:
  /// Shows the number and name of the level the game manager last started, or says that none
  /// was started yet.
  engine::Ref<engine::Text> levelIndexText;

  /// The live cycler's next level (its first from -1); nothing without a live cycler.
  void LoadNextLevel();
  /// The live cycler's previous level (its last from -1); nothing without a live cycler.
  void LoadPreviousLevel();

  void Update() override;
};

}  // namespace glacium
