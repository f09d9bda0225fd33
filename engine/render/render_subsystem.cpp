/*
 * Builds and submits one frame in two steps that share the batch, the clear colour and the item
 * list. PrepareFrame collects the visible renderers of the active and persistent scenes, sorts
 * them and has each append its geometry. SubmitFrame then draws that batch, so it must come after
 * PrepareFrame.
 */
#include "engine/render/render_subsystem.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/render_list.h"
#include "engine/render/render_view.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"

namespace engine {

void RenderSubsystem::Render() {
  PrepareFrame();
  SubmitFrame();
}

void RenderSubsystem::OnSceneUnloaded() {
  ArtLibrary::ReleaseUnused();
}

void RenderSubsystem::PrepareFrame() {
  items_.clear();
  batch_.Clear();
  stats_ = {};
  Camera* camera = Camera::main();
  Engine* engine = Engine::Current();
  // Without a camera nothing is in view; the frame is cleared to black.
  clearColor_ = camera ? camera->backgroundColor() : Color::Black();
  // The items, batch and counts were emptied above, so the previous frame's geometry is not
  // submitted again.
  if (!camera || !engine) return;

  RenderView view = camera->view();
  Collect(engine->activeScene(), view);
  Collect(engine->persistentScene(), view);
  // Creation indices differ between renderers, so ties are always settled and equal layers and
  // orders cannot flicker between frames.
  std::sort(items_.begin(), items_.end(), [](const DrawItem& x, const DrawItem& y) {
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    return x.creation < y.creation;
  });
  // Appending in sorted order puts later items over earlier ones.
  for (const DrawItem& item : items_)
    item.renderer->BuildGeometry(batch_, view, window_.renderer());

  stats_.drawn = int(items_.size());
  stats_.vertices = batch_.vertexCount();
  stats_.triangles = batch_.indexCount() / 3;
  stats_.drawCalls = batch_.runCount();
}

void RenderSubsystem::Collect(Scene& scene, const RenderView& view) {
  RenderList* list = scene.FindExtension<RenderList>();
  if (!list) return;
  list->ForEach(scene, [&](Renderer& renderer) {
    ++stats_.renderers;
    // Counted before culling, so the statistics show both the enabled and the visible number.
    if (!renderer.worldBounds().Intersects(view.world)) return;
    items_.push_back({renderer.sortingLayerIndex(), renderer.sortingOrder(),
                      renderer.creationIndex(), &renderer});
  });
}

void RenderSubsystem::SubmitFrame() {
  SDL_Renderer* renderer = window_.renderer();
  // The backdrop goes first: its result tells Submit where in the batch to carry on.
  size_t drawn = backdrop_.Draw(renderer, batch_, GeometryBatch::ToSdl(clearColor_));
  batch_.Submit(renderer, drawn);
}

}  // namespace engine
