#pragma once

#include <SDL.h>

#include <vector>

#include "engine/render/geometry_batch.h"

namespace engine {

/// The back of the world (sky, distant land, sea) is the same picture frame after frame once the
/// camera rests. The pictures that start a frame's batch are composed once into a texture of the
/// screen's size, with the clear colour under them, and that one texture is copied in the frames
/// that draw the same pictures in the same places from textures of unchanged content. The
/// composition is made in the second frame in a row that shows it, so a moving camera costs no
/// more than drawing directly; with the software renderer it is read from that frame's drawing.
class BackdropCache {
 public:
  BackdropCache() = default;
  ~BackdropCache();
  BackdropCache(const BackdropCache&) = delete;
  BackdropCache& operator=(const BackdropCache&) = delete;

  /// Clears the target to `clear` and draws the batch's leading pictures, from the composition
  /// when it still holds; returns the number of runs drawn, for the batch to draw the rest.
  size_t Draw(SDL_Renderer* renderer, const GeometryBatch& batch, SDL_Color clear);
  /// True when the last `Draw` copied the composition.
  bool lastFromCache() const { return lastFromCache_; }

 private:
  struct Frame {
    std::vector<GeometryBatch::PictureKey> pictures;
    SDL_Color clear{};
    int width = 0, height = 0;
    unsigned contentVersion = 0;
    bool operator==(const Frame& other) const;
  };
  /// Draws the batch's first `runs` into the texture (made as a render target).
  bool Compose(SDL_Renderer* renderer, const GeometryBatch& batch, size_t runs);
  /// Makes the texture to be written, its memory touched.
  void Prepare(SDL_Renderer* renderer);
  /// Reads what the renderer has drawn so far into the texture (made to be written).
  bool Keep(SDL_Renderer* renderer);
  /// Makes the texture of the frame's size for that access, keeping one that fits.
  bool MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access);
  static bool Software(SDL_Renderer* renderer);
  bool TextureAlive() const;

  Frame current_, previous_, composed_;
  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  unsigned generation_ = 0;  // Window::rendererGeneration() when texture_ was made
  bool lastFromCache_ = false;
};

}  // namespace engine
