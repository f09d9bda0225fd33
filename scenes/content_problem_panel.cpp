/*
 * Builds a message screen on a canvas of its own: a shade over everything, a panel with two texts
 * and one button that leads to another scene. The texts are looked up once, when `Show` runs, so a
 * later change of language does not reach an open panel.
 */
#include "scenes/content_problem_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "locale/locale.h"
#include "scenes/menu_widgets.h"

namespace glacium {

engine::GameObject* ContentProblemPanel::Show(engine::Scene& scene, const std::string& backScene,
                                              const std::string& backLabel) {
  using Place = MenuWidgets::Place;
  engine::GameObject* canvas = scene.CreateGameObject("ContentProblem");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(CANVAS_ORDER);
  // A full-screen shade that takes every press the panel's button does not.
  auto* shade = MenuWidgets::Node(scene, canvas, "ContentProblemShade", Place::Fill())
                    ->AddComponent<engine::Image>();
  // The alpha of 0.92 lets only a faint trace of the scene beneath show through.
  shade->SetColor({0.08f, 0.16f, 0.3f, 0.92f});
  engine::GameObject* panel = MenuWidgets::Panel(scene, canvas, "ContentProblemPanel",
                                                 Place::At({0.5f, 0.5f}, {0, 40}, {1300, 560}));
  MenuWidgets::Label(scene, panel, "ContentProblemMessage", Locale::Text("problem.message"), 64,
                     Place::At({0.5f, 1.0f}, {0, -150}, {1200, 160}));
  MenuWidgets::Label(scene, panel, "ContentProblemHint", Locale::Text("problem.hint"), 36,
                     Place::At({0.5f, 0.5f}, {0, -10}, {1150, 120}));
  engine::Button* back = MenuWidgets::Default(
      MenuWidgets::PanelButton(scene, panel, "ContentProblemBack", backLabel, "",
                               Place::At({0.5f, 0.0f}, {0, 110}, {760, 130})));
  // Captures a copy of the name: `backScene` is a reference whose string may be gone by the time
  // the button is pressed.
  back->AddListener([backScene] { engine::SceneManager::LoadScene(backScene); });
  return canvas;
}

}  // namespace glacium
