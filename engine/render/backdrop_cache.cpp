#include "engine/render/backdrop_cache.h"

#include <cstring>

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
  const bool due = !held && !current_.pictures.empty() && current_ == previous_;
  // Its memory is made and touched in the scene's first frame, which loads it anyway, not in
  // the first still frame, which then would take twice as long as the others.
  if (!TextureAlive() && Software(renderer)) Prepare(renderer);
  // The software renderer keeps what it drew this frame: the back is drawn as always and kept
  // from the screen, so the frame that composes it costs no more than the one before.
  if (due && Software(renderer)) {
    SDL_SetRenderDrawColor(renderer, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer);
    batch.Submit(renderer, 0, runs);
    if (Keep(renderer)) composed_ = current_;
    std::swap(previous_, current_);
    lastFromCache_ = false;
    return runs;
  }
  if (due) held = Compose(renderer, batch, runs);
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

bool BackdropCache::Software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

bool BackdropCache::MakeTexture(SDL_Renderer* renderer, SDL_TextureAccess access) {
  int w = 0, h = 0, kind = 0;
  if (TextureAlive() &&
      (owner_ != renderer || SDL_QueryTexture(texture_, nullptr, &kind, &w, &h) != 0 ||
       kind != access || w != current_.width || h != current_.height)) {
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
  }
  if (TextureAlive()) return true;
  texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, current_.width,
                               current_.height);
  if (!texture_) return false;
  owner_ = renderer;
  generation_ = Window::rendererGeneration();
  // Copied over whatever the target holds, as the clear it stands for.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  return true;
}

void BackdropCache::Prepare(SDL_Renderer* renderer) {
  void* pixels = nullptr;
  int pitch = 0;
  if (!MakeTexture(renderer, SDL_TEXTUREACCESS_STREAMING) ||
      SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0)
    return;
  std::memset(pixels, 0, std::size_t(pitch) * std::size_t(current_.height));
  SDL_UnlockTexture(texture_);
}

bool BackdropCache::Keep(SDL_Renderer* renderer) {
  if (!MakeTexture(renderer, SDL_TEXTUREACCESS_STREAMING)) return false;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
  const bool read =
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
  SDL_UnlockTexture(texture_);
  return read;
}

bool BackdropCache::Compose(SDL_Renderer* renderer, const GeometryBatch& batch, size_t runs) {
  if (!SDL_RenderTargetSupported(renderer) || !MakeTexture(renderer, SDL_TEXTUREACCESS_TARGET))
    return false;
  if (SDL_SetRenderTarget(renderer, texture_) != 0) return false;
  SDL_SetRenderDrawColor(renderer, current_.clear.r, current_.clear.g, current_.clear.b, 255);
  SDL_RenderClear(renderer);
  batch.Submit(renderer, 0, runs);
  SDL_SetRenderTarget(renderer, nullptr);
  composed_ = current_;
  return true;
}

}  // namespace engine
