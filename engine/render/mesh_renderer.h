#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/vector2.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;

/// Draws the mesh of its object's `MeshFilter` with a material: triangles textured and tinted,
/// lines as one-pixel strokes, points as small squares. Vertex colours, where the mesh has them,
/// multiply the material's colour.
class MeshRenderer : public Renderer {
 public:
  /// Width of lines in pixels; above 1 so a line on a pixel edge still covers a pixel centre.
  static constexpr float LINE_PIXELS = 1.5f;
  /// Side of a point's square in pixels.
  static constexpr float POINT_PIXELS = 3.0f;

  /// Texture and colour of the surface.
  const Material& material() const { return material_; }
  /// Replaces the material.
  void SetMaterial(Material material) { material_ = std::move(material); }

  /// The mesh's rectangle in the world; zero size at the position without a mesh.
  Bounds worldBounds() const override;
  /// Appends the mesh in the view's pixels.
  void BuildGeometry(GeometryBatch& batch, const RenderView& view,
                     ::SDL_Renderer* renderer) override;

 private:
  const Mesh* mesh() const;
  void BuildTriangles(const Mesh& mesh, GeometryBatch& batch) const;
  void BuildLines(const Mesh& mesh, GeometryBatch& batch) const;
  void BuildPoints(const Mesh& mesh, GeometryBatch& batch) const;
  SDL_Color VertexColor(const Mesh& mesh, int index) const;

  Material material_;
  // Vertices in pixels, reused from frame to frame.
  std::vector<Vector2> pixels_;
};

}  // namespace engine
