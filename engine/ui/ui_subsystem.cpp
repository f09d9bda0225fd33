#include "engine/ui/ui_subsystem.h"

#include "engine/core/game_object.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {

UiSubsystem::UiSubsystem(Window& window) : window_(window), painter_(window.renderer()) {}

void UiSubsystem::Render() {
  painter_.BeginFrame(window_.height());
  for (Canvas* canvas : Canvas::ActiveCanvases()) {
    painter_.SetScale(canvas->scaleFactor());
    DrawTree(canvas->gameObject(), 1.0f);
  }
  painter_.EndFrame();
}

void UiSubsystem::DrawTree(GameObject& object, float alpha) {
  if (!object.activeSelf()) return;
  for (CanvasGroup* group : object.GetComponents<CanvasGroup>())
    if (group->enabled()) alpha *= group->alpha();
  if (alpha <= 0.0f) return;
  for (Selectable* selectable : object.GetComponents<Selectable>()) selectable->RefreshTint();
  for (Graphic* graphic : object.GetComponents<Graphic>())
    if (graphic->enabled()) graphic->Draw(painter_, alpha);
  for (Transform* child : object.transform().children()) DrawTree(child->gameObject(), alpha);
}

}  // namespace engine
