/*
 * Decides each frame whether the leading pictures of a batch can come from one composed texture.
 * Draw describes the current frame, compares it with the composed and the previous one, and calls
 * Compose once a frame repeats. The returned run count is where the caller's own submission has to
 * start; it is 0 when the target was only cleared.
 */
#include "engine/render/backdrop_cache.h"

#include "engine/render/texture_2d.h"
#include "engine/render/window.h"

namespace engine {

BackdropCache::~BackdropCache() {
  if (TextureAlive()) SDL_DestroyTexture(texture_);
}

bool BackdropCache::Frame::operator==(const Frame& o) const {
  return width == o.width && height == o.height && clear.r == o.clear.r && clear.g == o.clear.g &&
         clear.b == o.clear.b && contentVersion == o.contentVersion && pictures == o.pictures;
}

// A texture counts as alive only while the generation noted at its creation is current; after a
// change the old pointer is neither copied nor destroyed.
bool BackdropCache::TextureAlive() const {
  return texture_ && generation_ == Window::rendererGeneration();
}

size_t BackdropCache::Draw(SDL_Renderer* renderer, const GeometryBatch& batch, SDL_Color clear) {
  size_t runs = batch.LeadingPictures(current_.pictures);
  current_.clear = clear;
  current_.contentVersion = Texture2D::contentVersion();
  SDL_GetRendererOutputSize(renderer, &current_.width, &current_.height);

  bool held =
      TextureAlive() && owner_ == renderer && !current_.pictures.empty() && current_ == composed_;
  // Frame 1 differs from previous_ and is drawn directly, frame 2 matches it and is composed,
  // frame 3 already equals composed_.
  if (!held && !current_.pictures.empty() && current_ == previous_)
    held = Compose(renderer, batch, runs);
  // Must follow Compose, which reads current_. Swapping lets both picture lists keep their memory.
  std::swap(previous_, current_);
  lastFromCache_ = held;
  if (held) {
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    return runs;
  }
  SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer);
  return 0;
}

bool BackdropCache::Compose(SDL_Renderer* renderer, const GeometryBatch& batch, size_t runs) {
  if (!SDL_RenderTargetSupported(renderer)) return false;
  int w = 0, h = 0;
  if (TextureAlive() &&
      (owner_ != renderer || SDL_QueryTexture(texture_, nullptr, nullptr, &w, &h) != 0 ||
       w != current_.width || h != current_.height)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (!TextureAlive()) {
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 current_.width, current_.height);
    if (!texture_) return false;
    owner_ = renderer;
    generation_ = Window::rendererGeneration();
    // Copied over whatever the target holds, as the clear it stands for.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  if (SDL_SetRenderTarget(renderer, texture_) != 0) return false;
  SDL_SetRenderDrawColor(renderer, current_.clear.r, current_.clear.g, current_.clear.b, 255);
  SDL_RenderClear(renderer);
  batch.Submit(renderer, 0, runs);
  SDL_SetRenderTarget(renderer, nullptr);
  composed_ = current_;
  return true;
}

}  // namespace engine
