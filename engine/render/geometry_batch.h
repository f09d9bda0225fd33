#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/render/picture_opacity.h"

namespace engine {

/// The drawing of one frame in pixel space, in order: triangles grouped into runs that share a
/// texture, so the renderer gets one `SDL_RenderGeometry` call per run, and whole pictures
/// copied as rectangles. Buffers keep their capacity between frames, so a steady frame allocates
/// nothing.
class GeometryBatch {
 public:
  /// Empties the batch, keeping its memory.
  void Clear();
  /// Later triangles use `texture` (null: vertex colours only); starts a new run on a change.
  void UseTexture(SDL_Texture* texture);
  /// Appends a vertex (pixel position, colour, texture coordinate 0..1 from the top-left) and
  /// returns its index for `AddTriangle`.
  int AddVertex(Vector2 pixel, SDL_Color color, Vector2 uv = {});
  /// Appends a triangle of vertices returned by `AddVertex`.
  void AddTriangle(int i0, int i1, int i2);
  /// Appends the quad of `corners` (bottom-left, bottom-right, top-right, top-left of the
  /// picture, wherever they are on screen) with the given corner uvs.
  void AddQuad(const Vector2 (&corners)[4], SDL_Color color, const Vector2 (&uvs)[4]);
  /// Appends a picture copied from `source` (texture pixels, top-left origin) onto the quad of
  /// `corners` (as for `AddQuad`; any turn, scale or mirroring), tinted by `color`, with the
  /// picture mirrored left to right when `flipX`. Drawn upright at its own size, the parts that
  /// `opacity` (of the texture; may be null) finds solid are copied without blending and the
  /// clear ones skipped.
  void AddPicture(SDL_Texture* texture, SDL_Rect source, const Vector2 (&corners)[4],
                  SDL_Color color, bool flipX,
                  std::shared_ptr<const PictureOpacity> opacity = nullptr);
  /// Makes room for this many more vertices and indices at once.
  void Reserve(size_t vertices, size_t indices);

  /// How one copied picture is drawn, so two frames can be told apart.
  struct PictureKey {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect target;
    double angle;
    int flip;
    SDL_Color color;
    bool operator==(const PictureKey& other) const;
  };
  /// Fills `out` with the copied pictures that start the batch, before its first triangles, in
  /// drawing order; returns the number of runs they take.
  size_t LeadingPictures(std::vector<PictureKey>& out) const;

  /// Draws the runs from `firstRun` up to (not including) `endRun`, in order; all by default.
  void Submit(SDL_Renderer* renderer, size_t firstRun = 0, size_t endRun = SIZE_MAX) const;

  /// Vertices, indices and runs (draw calls) in the batch.
  size_t vertexCount() const { return vertices_.size(); }
  size_t indexCount() const { return indices_.size(); }
  size_t runCount() const { return runs_.size(); }

  /// A colour in the renderer's 8-bit form.
  static SDL_Color ToSdl(Color color);

 private:
  static bool UprightQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4]);
  /// Cuts a scaled upright picture that reaches past `view` down to the part in it; false when
  /// none of it is in view. `toEdge` stretches the cut to the view's edge whatever the scale.
  static bool ClipScaledToView(SDL_Rect& source, SDL_FRect& target, SDL_Rect view,
                               bool toEdge = false);
  /// Copies an upright picture at its own size or a whole number of times it a part at a time;
  /// false (nothing drawn) where that would not give the same pixels as one copy.
  static bool CopyInParts(SDL_Renderer* renderer, SDL_Texture* texture, SDL_Rect source,
                          SDL_FRect target, const PictureOpacity& opacity, SDL_Rect view);

  struct Run {
    SDL_Texture* texture;
    int firstIndex;
    int indexCount;
    int picture = -1;  // index into pictures_ for a copied picture
  };
  struct Picture {
    SDL_Rect source;
    SDL_FRect target;  // before the turn, which is about its centre
    double angle;      // degrees, clockwise on screen
    SDL_RendererFlip flip;
    SDL_Color color;
    std::shared_ptr<const PictureOpacity> opacity;
  };

  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Run> runs_;
  std::vector<Picture> pictures_;
};

}  // namespace engine
