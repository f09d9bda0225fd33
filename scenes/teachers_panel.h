#pragma once

#include <string>

#include "scenes/menu_widgets.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

namespace glacium {

/// The main menu's "For teachers" button and the panel it opens: the page of lessons, the link
/// to the teachers' web page, the switch that opens every level for the class, the page that
/// makes the class report and, only while
/// teacher mode is on, the cycler that shows the Greenland levels one after
/// another (previous and next buttons, the A and S keys in a level, the position label).
class TeachersPanel {
 public:
  struct Made {
    /// Opens and closes the panel.
    engine::Button* open = nullptr;
    engine::GameObject* panel = nullptr;
    /// The page of what each level teaches, which the panel opens over the whole menu.
    engine::GameObject* lessons = nullptr;
  };

  /// Adds the button at `buttonPlace` (`portraitPlace` in a portrait window) and the hidden
  /// panel over it under `canvas`, and the cycler to the scene. The panel is a `MenuColumn`: a
  /// further row is one more `Next` on it. Both places must be pinned at their bottom edge.
  static Made Build(engine::Scene& scene, engine::GameObject* canvas,
                    const std::string& teachersURL, const MenuWidgets::Place& buttonPlace,
                    const MenuWidgets::Place& portraitPlace);
};

}  // namespace glacium
