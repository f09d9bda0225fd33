#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// Asks the child's name when a lesson that keeps results starts and none is stored for its
/// class: typed on the keys or picked from a list of animal names, stored in the settings, and
/// handed to the open lesson. With a name stored it is taken at once and the panel never shows.
class PlayerNamePanel : public engine::Component {
 public:
  /// The animal names offered, `player.animal.1` to this.
  static constexpr int ANIMALS = 8;

  /// The panel over the whole screen, on a canvas of its own; it shows itself when it must.
  static PlayerNamePanel* Build(engine::Scene& scene);

  /// The name as typed or picked so far.
  const std::string& Typed() const { return typed_; }
  /// Puts `name` in the field, as a pick from the list does.
  void Pick(const std::string& name);
  /// Stores the name in the field and closes the panel; says on the panel why a name is refused.
  void Confirm();

  void Start() override;
  void Update() override;

  engine::Ref<engine::GameObject> shade;
  engine::Ref<engine::Text> field;
  engine::Ref<engine::Text> status;
  /// Enter presses it while the panel shows.
  engine::Ref<engine::Button> ok;

 private:
  void Show();

  std::string typed_;
};

}  // namespace glacium
