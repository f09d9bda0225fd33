#include "engine/render/texture_2d.h"

#include <algorithm>

#include "engine/render/window.h"

namespace engine {

namespace {
std::uint8_t Channel(float v) {
  return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::uint32_t Pack(Color c) {
  return (std::uint32_t(Channel(c.r)) << 24) | (std::uint32_t(Channel(c.g)) << 16) |
         (std::uint32_t(Channel(c.b)) << 8) | std::uint32_t(Channel(c.a));
}

Color Unpack(std::uint32_t p) {
  return {float((p >> 24) & 0xff) / 255.0f, float((p >> 16) & 0xff) / 255.0f,
          float((p >> 8) & 0xff) / 255.0f, float(p & 0xff) / 255.0f};
}
}  // namespace

Texture2D::Texture2D(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(size_t(width_) * size_t(height_), 0u) {}

std::shared_ptr<Texture2D> Texture2D::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
  for (int row = 0; row < rgba->h; ++row) {
    auto* line = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(rgba->pixels) + size_t(row) * size_t(rgba->pitch));
    std::copy(line, line + rgba->w, texture->pixels_.begin() + size_t(row) * size_t(rgba->w));
  }
  SDL_FreeSurface(rgba);
  return texture;
}

Texture2D::~Texture2D() {
  if (NativeAlive()) SDL_DestroyTexture(native_);
}

bool Texture2D::NativeAlive() const {
  return native_ && nativeGeneration_ == Window::rendererGeneration();
}

void Texture2D::SetFilterMode(FilterMode mode) {
  filterMode_ = mode;
  if (NativeAlive())
    SDL_SetTextureScaleMode(native_,
                            mode == FilterMode::POINT ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
  size_t count = std::min(pixels.size(), pixels_.size());
  for (size_t i = 0; i < count; ++i) {
    size_t x = i % size_t(width_);
    size_t y = i / size_t(width_);
    pixels_[(size_t(height_) - 1 - y) * size_t(width_) + x] = Pack(pixels[i]);
  }
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[size_t(height_ - 1 - y) * size_t(width_) + size_t(x)] = Pack(color);
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return Unpack(pixels_[size_t(height_ - 1 - y) * size_t(width_) + size_t(x)]);
}

SDL_Texture* Texture2D::Native(SDL_Renderer* renderer) {
  if (native_ && !NativeAlive()) native_ = nullptr;
  if (native_ && nativeOwner_ != renderer) {
    SDL_DestroyTexture(native_);
    native_ = nullptr;
  }
  if (!native_) {
    native_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC,
                                width_, height_);
    if (!native_) return nullptr;
    nativeOwner_ = renderer;
    nativeGeneration_ = Window::rendererGeneration();
    SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
    SetFilterMode(filterMode_);
    dirty_ = true;
  }
  if (dirty_) {
    SDL_UpdateTexture(native_, nullptr, pixels_.data(), width_ * 4);
    dirty_ = false;
  }
  return native_;
}

}  // namespace engine
