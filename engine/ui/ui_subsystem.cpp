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
  // Walks the component list itself: the frame makes no lists of its own.
  const auto& components = object.components();
  for (const auto& c : components)
    if (auto* group = dynamic_cast<CanvasGroup*>(c.get()); group && group->enabled())
      alpha *= group->alpha();
  if (alpha <= 0.0f) return;
  for (const auto& c : components)
    if (auto* selectable = dynamic_cast<Selectable*>(c.get())) selectable->RefreshTint();
  for (const auto& c : components)
    if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled())
      graphic->Draw(painter_, alpha);
  for (Transform* child : object.transform().children()) DrawTree(child->gameObject(), alpha);
}

}  // namespace engine
