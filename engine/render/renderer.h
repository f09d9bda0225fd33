#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/render/bounds.h"

struct SDL_Renderer;

namespace engine {

class GeometryBatch;
struct RenderView;

/// Base of everything drawn in the world (sprites, meshes, particles). While enabled it is in
/// its scene's render list; the frame draws by sorting layer, then sorting order, then the order
/// the renderers were made in.
class Renderer : public Component {
 public:
  /// Takes the next creation index.
  Renderer();

  /// Name of its sorting layer ("Default" unless set).
  const std::string& sortingLayerName() const { return sortingLayerName_; }
  /// Moves the renderer to a named layer; an unknown name draws on "Default" (one log line).
  void SetSortingLayerName(std::string name);
  /// Place within the layer; higher draws later, over lower.
  int sortingOrder() const { return sortingOrder_; }
  /// Sets the place within the layer.
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// Position of its layer in drawing order.
  int sortingLayerIndex() const;
  /// Increases with every renderer made; breaks ties in drawing order.
  std::uint64_t creationIndex() const { return creationIndex_; }

  /// The world rectangle it covers now, for culling.
  virtual Bounds worldBounds() const = 0;
  /// Appends its triangles in the view's pixels; `renderer` gives textures their native form.
  virtual void BuildGeometry(GeometryBatch& batch, const RenderView& view,
                             ::SDL_Renderer* renderer) = 0;

  /// Joins its scene's render list; subclasses that override it call it.
  void OnEnable() override;
  /// Leaves the render list.
  void OnDisable() override;

 private:
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  std::uint64_t creationIndex_;
  mutable int layerIndex_ = 0;
  mutable int layerVersion_ = -1;  // SortingLayers::version() that layerIndex_ was read at
};

}  // namespace engine
