#include "engine/render/texture_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/render/window.h"

namespace engine {

namespace {
std::uint8_t Channel(float v) {
  return std::uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The alpha byte of the two layouts the game's pixels take: its own and the screen's.
constexpr std::uint32_t RGBA_ALPHA_MASK = 0x000000ffu;
constexpr std::uint32_t ARGB_ALPHA_MASK = 0xff000000u;

bool Software(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

std::shared_ptr<const PictureOpacity> Sorted(const std::uint32_t* pixels, int width, int height,
                                             int pitch, std::uint32_t alphaMask) {
  return std::make_shared<const PictureOpacity>(
      PictureOpacity::Scan(pixels, width, height, pitch, alphaMask));
}

std::uint32_t Pack(Color c) {
  return (std::uint32_t(Channel(c.r)) << 24) | (std::uint32_t(Channel(c.g)) << 16) |
         (std::uint32_t(Channel(c.b)) << 8) | std::uint32_t(Channel(c.a));
}

// The renderer's own colour and alpha modulation, channel * tint / 255, done once.
void Tint(std::uint32_t* line, int count, SDL_Color tint) {
  if (tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) return;
  const std::uint32_t mod[4] = {tint.a, tint.b, tint.g, tint.r};  // RGBA8888, lowest byte first
  for (int i = 0; i < count; ++i) {
    std::uint32_t p = line[i], out = 0;
    for (int c = 0; c < 4; ++c) out |= (((p >> (8 * c)) & 0xffu) * mod[c] / 255u) << (8 * c);
    line[i] = out;
  }
}

// ABGR8888 (the byte order SVG pictures are drawn in) to RGBA8888 in place: the bytes reversed.
void ToRgba(std::uint32_t* line, int count) {
  for (int i = 0; i < count; ++i) line[i] = __builtin_bswap32(line[i]);
}

// The layout a copy of `whole` is filled in before it is turned into the screen's: its own when
// that is one of the two byte orders `CopyRows` knows, so scaling needs no converted picture.
Uint32 CopyLayout(const SDL_Surface* whole) {
  return whole->format->format == SDL_PIXELFORMAT_ABGR8888 ? SDL_PIXELFORMAT_ABGR8888
                                                           : SDL_PIXELFORMAT_RGBA8888;
}

// RGBA8888 to ARGB8888 in place, so a large copy is not converted into a second buffer.
void ToArgb(std::uint32_t* line, int count) {
  for (int i = 0; i < count; ++i) line[i] = (line[i] >> 8) | (line[i] << 24);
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
  if (!surface || surface->w < 1 || surface->h < 1) return nullptr;
  auto texture = std::make_shared<Texture2D>(surface->w, surface->h);
  return ConvertInto(surface, texture->pixels_.data()) ? texture : nullptr;
}

std::shared_ptr<Texture2D> Texture2D::Unread(int width, int height,
                                             std::function<SDL_Surface*(int, int)> reload) {
  auto texture = std::make_shared<Texture2D>(1, 1);
  texture->width_ = std::max(1, width);
  texture->height_ = std::max(1, height);
  texture->pixels_.clear();
  texture->reload_ = std::move(reload);
  return texture;
}

bool Texture2D::ConvertInto(SDL_Surface* surface, std::uint32_t* pixels) {
  if (SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
    bool done = rgba && ConvertInto(rgba, pixels);
    if (rgba) SDL_FreeSurface(rgba);
    return done;
  }
  // Straight into the texture's own pixels: a large picture is not held three times over.
  bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
  int failed = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                 surface->pitch, SDL_PIXELFORMAT_RGBA8888, pixels, surface->w * 4);
  if (locked) SDL_UnlockSurface(surface);
  return failed == 0;
}

Texture2D::~Texture2D() {
  // The renderer may hand the same texture addresses to other pixels.
  if (NativeAlive() || !shown_.empty()) ++contentVersion_;
  if (NativeAlive()) SDL_DestroyTexture(native_);
  DropShown();
}

bool Texture2D::NativeAlive() const {
  return native_ && nativeGeneration_ == Window::rendererGeneration();
}

void Texture2D::Apply() {
  dirty_ = true;
  if (NativeAlive() || !shown_.empty()) ++contentVersion_;
  DropShown();
}

void Texture2D::DropShown() {
  shown_.Clear();
}

void Texture2D::DropNative() {
  if (NativeAlive()) SDL_DestroyTexture(native_);
  native_ = nullptr;
  nativeSpare_ = false;
}

void Texture2D::SetFilterMode(FilterMode mode) {
  filterMode_ = mode;
  // The renderer's linear scaling reads a pixel's right and lower neighbour even where there is
  // none; a picture one pixel wide or high has nothing to blend along that side anyway.
  const bool linear = mode == FilterMode::BILINEAR && width_ >= 2 && height_ >= 2;
  if (NativeAlive())
    SDL_SetTextureScaleMode(native_, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

bool Texture2D::EnsurePixels() const {
  const size_t count = size_t(width_) * size_t(height_);
  if (pixels_.size() == count) return true;
  pixels_.assign(count, 0u);
  SDL_Surface* surface = reload_ ? reload_(width_, height_) : nullptr;
  bool done = surface && surface->w == width_ && surface->h == height_ &&
              ConvertInto(surface, pixels_.data());
  if (surface) SDL_FreeSurface(surface);
  return done;
}

void Texture2D::ReleasePixels() {
  // Smaller pictures keep their pixels: they are cheap to hold and may be copied at a new size
  // in any frame.
  if (!reload_ || pixels_.size() < RELEASE_FROM_PIXELS) return;
  std::vector<std::uint32_t>().swap(pixels_);
}

void Texture2D::SetPixels(const std::vector<Color>& pixels) {
  EnsurePixels();
  size_t count = std::min(pixels.size(), pixels_.size());
  for (size_t i = 0; i < count; ++i) {
    size_t x = i % size_t(width_);
    size_t y = i / size_t(width_);
    pixels_[(size_t(height_) - 1 - y) * size_t(width_) + x] = Pack(pixels[i]);
  }
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  EnsurePixels();
  pixels_[size_t(height_ - 1 - y) * size_t(width_) + size_t(x)] = Pack(color);
}

Color Texture2D::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  EnsurePixels();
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
  nativeDrawnFrame_ = Time::frameCount();
  if (dirty_) {
    EnsurePixels();
    SDL_UpdateTexture(native_, nullptr, pixels_.data(), width_ * 4);
    nativeOpacity_ = Software(renderer)
                         ? Sorted(pixels_.data(), width_, height_, width_, RGBA_ALPHA_MASK)
                         : nullptr;
    dirty_ = false;
    // Drawn at its own size, the renderer's copy is all a picture from a file needs.
    ReleasePixels();
  }
  return native_;
}

}  // namespace engine

namespace engine {

SDL_Texture* Texture2D::NativeShownAt(SDL_Renderer* renderer, SDL_Rect source, int width,
                                      int height, bool flipX, SDL_Color tint) {
  // Nearest-pixel pictures are drawn as they are; the scaled copy follows the linear filter.
  if (filterMode_ != FilterMode::BILINEAR || width < 1 || height < 1 || source.w < 1 ||
      source.h < 1 || source.x < 0 || source.y < 0 || source.x + source.w > width_ ||
      source.y + source.h > height_)
    return nullptr;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 &&
      (width > info.max_texture_width || height > info.max_texture_height))
    return nullptr;
  const long long frame = Time::frameCount();
  if (nativeSpare_ && nativeDrawnFrame_ < frame) DropNative();
  const ShownCopies::Look look{source, flipX, tint};
  Shown* it = shown_.Ask(renderer, look, width, height, frame);
  if (!it) return nullptr;
  if (shown_.Due(*it, frame)) {
    // What drew this picture until now goes first, so it is not held beside the new copy: the
    // full-size texture (made again only if something still draws it) and the copies that stood
    // in while the size was changing and that nothing has drawn in this frame.
    // A batch of this frame may still draw from it, so then it goes in a later frame.
    if (nativeDrawnFrame_ == frame)
      nativeSpare_ = NativeAlive();
    else
      DropNative();
    it = shown_.DropStandIns(look, width, height, frame);
    // The only copy of a picture whose pixels went is made from the file drawn again at the
    // shown size, without holding the whole picture at its own size beside it.
    if (shown_.size() == 1) it->native = RedrawShown(renderer, *it);
    if (!it->native) {
      EnsurePixels();
      it->native = MakeShown(renderer, *it);
    }
    shown_.Made(*it, renderer, frame);
    // A picture shown at several sizes at once (a panel behind buttons of all widths) keeps its
    // pixels for the next one instead of reading them again for each.
    if (it->native && shown_.size() == 1) ReleasePixels();
  }
  it->lastFrame = frame;
  return it->native;
}

SDL_Texture* Texture2D::StandInShown(SDL_Renderer* renderer, SDL_Rect source, bool flipX,
                                     SDL_Color tint, int* width, int* height) {
  // With its pixels at hand the whole texture is as quick to draw scaled, and exact.
  if (pixels_.size() == size_t(width_) * size_t(height_)) return nullptr;
  Shown* best = shown_.StandIn(renderer, {source, flipX, tint}, Time::frameCount());
  if (!best) return nullptr;
  *width = best->width;
  *height = best->height;
  return best->native;
}

std::shared_ptr<const PictureOpacity> Texture2D::OpacityOf(const SDL_Texture* native) const {
  if (native && native == native_) return nativeOpacity_;
  const Shown* copy = shown_.Holding(native);
  return copy ? copy->opacity : nullptr;
}

SDL_Texture* Texture2D::MakeShown(SDL_Renderer* renderer, Shown& shown) const {
  SDL_Surface* whole =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels_.data()), width_,
                                         height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA8888);
  if (!whole) return nullptr;
  SDL_Texture* texture = CopyShown(renderer, whole, shown);
  SDL_FreeSurface(whole);
  return texture;
}

SDL_Texture* Texture2D::RedrawShown(SDL_Renderer* renderer, Shown& shown) const {
  if (!reload_ || pixels_.size() == size_t(width_) * size_t(height_)) return nullptr;
  const bool all = shown.look.source.x == 0 && shown.look.source.y == 0 &&
                   shown.look.source.w == width_ && shown.look.source.h == height_;
  // A whole picture shown smaller in its own shape (to the pixel or two its rounded size may be
  // off) is drawn at that size; any other is read at its own size and scaled, which also takes
  // less memory than drawing it large.
  const double scale = std::max(double(shown.width) / width_, double(shown.height) / height_);
  const bool sameShape = std::abs(scale * width_ - shown.width) <= 2.0 &&
                         std::abs(scale * height_ - shown.height) <= 2.0;
  const bool smaller = all && sameShape && shown.width <= width_ && shown.height <= height_ &&
                       (shown.width < width_ || shown.height < height_);
  // Drawn to fit the shown size, the picture may come out a pixel or two off one way; it is
  // scaled by that much.
  SDL_Surface* drawn = smaller ? reload_(shown.width, shown.height) : reload_(width_, height_);
  if (!drawn) return nullptr;
  Shown from = shown;
  const bool own = drawn->w == width_ && drawn->h == height_;
  if (!own) from.look.source = {0, 0, drawn->w, drawn->h};
  SDL_Texture* texture = own || all ? CopyShown(renderer, drawn, from) : nullptr;
  shown.opacity = from.opacity;
  SDL_FreeSurface(drawn);
  return texture;
}

SDL_Texture* Texture2D::CopyShown(SDL_Renderer* renderer, SDL_Surface* whole, Shown& shown) {
  // Scaling works between pictures of one layout: the copy is made in the picture's own, and
  // anything but the two byte orders pictures come in is made RGBA8888 first.
  const bool scaled = shown.look.source.w != shown.width || shown.look.source.h != shown.height;
  if (scaled && whole->format->format != SDL_PIXELFORMAT_RGBA8888 &&
      whole->format->format != SDL_PIXELFORMAT_ABGR8888) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!rgba) return nullptr;
    SDL_Texture* texture = CopyShown(renderer, rgba, shown);
    SDL_FreeSurface(rgba);
    return texture;
  }
  SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);
  const bool software = Software(renderer);
  shown.opacity = nullptr;
  // The software renderer's texture is a plain pixel buffer: the copy is made right in it, so a
  // large picture is not held a third time in between. Other renderers get it in bands.
  SDL_Texture* texture = software ? MakeShownInPlace(renderer, whole, shown)
                                  : MakeShownInBands(renderer, whole, shown);
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

// The linear scaler reads each pixel's right and lower neighbour, also past the last one, so a
// source one pixel wide or high is first repeated to two, which scales to the same colours.
int Texture2D::StretchLinear(SDL_Surface* whole, SDL_Rect source, SDL_Surface* into) {
  if (source.w >= 2 && source.h >= 2) return SDL_SoftStretchLinear(whole, &source, into, nullptr);
  SDL_Surface* widened = SDL_CreateRGBSurfaceWithFormat(
      0, std::max(2, source.w), std::max(2, source.h), 32, whole->format->format);
  if (!widened) return -1;
  int failed = SDL_BlitScaled(whole, &source, widened, nullptr);
  SDL_Rect all{0, 0, widened->w, widened->h};
  if (!failed) failed = SDL_SoftStretchLinear(widened, &all, into, nullptr);
  SDL_FreeSurface(widened);
  return failed;
}

bool Texture2D::CopyRows(SDL_Surface* whole, const Shown& shown, SDL_Surface* into, int top,
                         int rows) {
  int failed = 0;
  if (shown.look.source.w == shown.width && shown.look.source.h == shown.height) {
    SDL_Rect from{shown.look.source.x, shown.look.source.y + top, shown.look.source.w, rows};
    failed = SDL_BlitSurface(whole, &from, into, nullptr);
  } else {
    // The same linear scaling the software renderer applies to a scaled copy in every frame.
    failed = StretchLinear(whole, shown.look.source, into);
  }
  if (failed) return false;
  const bool reversed = into->format->format == SDL_PIXELFORMAT_ABGR8888;
  for (int row = 0; row < rows; ++row) {
    auto* line = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(into->pixels) +
                                                  size_t(row) * size_t(into->pitch));
    if (reversed) ToRgba(line, into->w);
    if (shown.look.flipX) std::reverse(line, line + into->w);
    Tint(line, into->w, shown.look.tint);
    ToArgb(line, into->w);
  }
  return true;
}

SDL_Texture* Texture2D::MakeShownInPlace(SDL_Renderer* renderer, SDL_Surface* whole, Shown& shown) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, shown.width, shown.height);
  void* pixels = nullptr;
  int pitch = 0;
  if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
    if (texture) SDL_DestroyTexture(texture);
    return nullptr;
  }
  // Filled in the picture's own layout and turned into the screen's row by row.
  SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, shown.width, shown.height, 32,
                                                         pitch, CopyLayout(whole));
  const bool done = into && CopyRows(whole, shown, into, 0, shown.height);
  if (done)
    shown.opacity = Sorted(static_cast<const std::uint32_t*>(pixels), shown.width, shown.height,
                           pitch / 4, ARGB_ALPHA_MASK);
  if (into) SDL_FreeSurface(into);
  SDL_UnlockTexture(texture);
  if (done) return texture;
  SDL_DestroyTexture(texture);
  return nullptr;
}

SDL_Texture* Texture2D::MakeShownInBands(SDL_Renderer* renderer, SDL_Surface* whole,
                                         const Shown& shown) {
  // At its own size the copy is made a band of rows at a time; scaled, it is made whole, as the
  // linear scaling spans the rows.
  const bool own = shown.look.source.w == shown.width && shown.look.source.h == shown.height;
  const int bandRows = own ? std::min(shown.height, BAND_ROWS) : shown.height;
  SDL_Surface* band =
      SDL_CreateRGBSurfaceWithFormat(0, shown.width, bandRows, 32, CopyLayout(whole));
  // In the screen's own layout, so drawing it blends the way the scaled copy did.
  SDL_Texture* texture =
      band ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                               shown.width, shown.height)
           : nullptr;
  for (int top = 0; texture && top < shown.height; top += bandRows) {
    const int rows = std::min(bandRows, shown.height - top);
    if (!CopyRows(whole, shown, band, top, rows)) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
      break;
    }
    SDL_Rect to{0, top, shown.width, rows};
    SDL_UpdateTexture(texture, &to, band->pixels, band->pitch);
  }
  if (band) SDL_FreeSurface(band);
  return texture;
}

}  // namespace engine
