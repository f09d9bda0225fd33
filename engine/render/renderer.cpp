/*
 * Gives each renderer its creation index, resolves its layer name to a cached position and keeps
 * it in its scene's render list while enabled.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/render_list.h"
#include "engine/render/sorting_layers.h"

namespace engine {

namespace {
std::uint64_t nextCreationIndex = 0;
}  // namespace

Renderer::Renderer() : creationIndex_(nextCreationIndex++) {}

void Renderer::SetSortingLayerName(std::string name) {
  sortingLayerName_ = std::move(name);
  // Table versions start at 0 and only grow, so -1 forces a fresh lookup.
  layerVersion_ = -1;
}

int Renderer::sortingLayerIndex() const {
  if (layerVersion_ != SortingLayers::version()) {
    layerVersion_ = SortingLayers::version();
    layerIndex_ = SortingLayers::IndexOf(sortingLayerName_);
    if (layerIndex_ < 0) {
      Log::Error("{0}: sorting layer \"{1}\" is not defined; drawing on \"{2}\"",
                 gameObject().name(), sortingLayerName_, SortingLayers::DEFAULT);
      // The fallback is cached under the same version, so an unknown name is logged once per table
      // change, not at every sort.
      layerIndex_ = SortingLayers::IndexOf(SortingLayers::DEFAULT);
    }
  }
  return layerIndex_;
}

void Renderer::OnEnable() {
  gameObject().scene().Extension<RenderList>().Add(*this);
}

void Renderer::OnDisable() {
  gameObject().scene().Extension<RenderList>().Remove(*this);
}

}  // namespace engine
