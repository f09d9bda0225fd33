#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/shown_copies.h"

namespace engine {

/// A picture made from a pixel array (row 0 at the bottom, as the game's pixel rules count) or
/// from a loaded image. Pixels are uploaded to the renderer on first draw after `Apply`.
class Texture2D {
 public:
  enum class FilterMode { POINT, BILINEAR };

  /// A transparent texture of the given size (at least 1x1).
  Texture2D(int width, int height);
  /// Takes over a loaded image (any format; converted to RGBA).
  static std::shared_ptr<Texture2D> FromSurface(SDL_Surface* surface);
  /// Pixels this large and more are let go once the renderer holds what it draws, when they can
  /// be read again.
  static constexpr size_t RELEASE_FROM_PIXELS = 64 * 1024;
  /// A `width` x `height` picture whose pixels `reload` reads only when they are first needed,
  /// so art that a scene never shows costs neither the time to read it nor the memory.
  static std::shared_ptr<Texture2D> Unread(int width, int height,
                                           std::function<SDL_Surface*(int, int)> reload);
  ~Texture2D();
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode);

  /// Replaces every pixel; `pixels` has width x height entries, index x + y * width, y up.
  void SetPixels(const std::vector<Color>& pixels);
  void SetPixel(int x, int y, Color color);
  Color GetPixel(int x, int y) const;
  /// Marks the pixels for upload before the next draw; drops the copies scaled from the old ones.
  void Apply();
  /// Reads this texture's picture again (the caller frees the surface): drawn to fit `width` x
  /// `height` when it can be drawn at any size (an SVG), else at its own size; at exactly its
  /// own size when asked for that. Null if it cannot.
  using Reloader = std::function<SDL_Surface*(int width, int height)>;
  /// For pictures that can be made again (read from a file, drawn from data): a large texture
  /// then lets go of its own pixel copy once the renderer holds what it draws, and reads the
  /// pixels back when it needs them again.
  void SetReloader(Reloader reload) { reload_ = std::move(reload); }

  /// The renderer's copy, uploaded if the pixels changed; null if the renderer refuses it.
  /// A copy made for a renderer since destroyed is dropped, not freed twice.
  SDL_Texture* Native(SDL_Renderer* renderer);
  /// The renderer's copy of `source` (texture pixels, top-left origin) scaled once to exactly
  /// `width` x `height`, mirrored left to right when `flipX` and tinted by `tint`, so it is drawn
  /// untinted by a plain copy instead of being scaled and tinted in every frame. The first copy
  /// is made at once, later ones once they have been asked for over a few frames in a row (a
  /// picture whose size or tint keeps changing is drawn the slow way); the last few are kept
  /// (`ShownCopies`).
  /// Null until then, or when the copy is refused.
  SDL_Texture* NativeShownAt(SDL_Renderer* renderer, SDL_Rect source, int width, int height,
                             bool flipX, SDL_Color tint);
  /// A copy `NativeShownAt` made of the same `source`, mirroring and tint at another size, its
  /// size in `width` and `height`, to be drawn scaled while the size asked for keeps changing;
  /// only for a texture that has let its pixels go (reading them back is slow). Null if none.
  SDL_Texture* StandInShown(SDL_Renderer* renderer, SDL_Rect source, bool flipX, SDL_Color tint,
                            int* width, int* height);
  /// Where `native` (the renderer's copy or one of the shown copies) is solid or clear, as last
  /// sorted; null for another texture or another renderer than the software one.
  std::shared_ptr<const PictureOpacity> OpacityOf(const SDL_Texture* native) const;
  /// Grows whenever the pixels of a texture the renderer already has change or such a texture
  /// goes, so a picture composed from textures knows when to compose it again.
  static unsigned contentVersion() { return contentVersion_; }

 private:
  using Shown = ShownCopies::Copy;
  static constexpr int BAND_ROWS = 64;

  bool NativeAlive() const;
  SDL_Texture* MakeShown(SDL_Renderer* renderer, Shown& shown) const;
  /// The copy made from the picture read again, drawn at the shown size where it can be, for a
  /// texture that has let its pixels go; null when it cannot be made so.
  SDL_Texture* RedrawShown(SDL_Renderer* renderer, Shown& shown) const;
  /// These three also sort the copy into `shown.opacity` where they can see its pixels.
  static SDL_Texture* CopyShown(SDL_Renderer* renderer, SDL_Surface* whole, Shown& shown);
  static SDL_Texture* MakeShownInPlace(SDL_Renderer* renderer, SDL_Surface* whole, Shown& shown);
  static SDL_Texture* MakeShownInBands(SDL_Renderer* renderer, SDL_Surface* whole,
                                       const Shown& shown);
  /// Fills `into` with `rows` rows of the copy from row `top` on (all of it when scaled),
  /// mirrored, tinted and in the screen's layout.
  static bool CopyRows(SDL_Surface* whole, const Shown& shown, SDL_Surface* into, int top,
                       int rows);
  /// Scales `source` of `whole` linearly over all of `into`; SDL's status, 0 when done.
  static int StretchLinear(SDL_Surface* whole, SDL_Rect source, SDL_Surface* into);
  void DropShown();
  void DropNative();
  /// The pixels, read back first if they were let go; false if that failed.
  bool EnsurePixels() const;
  /// Converts `surface` into `pixels`, which must hold its width x height.
  static bool ConvertInto(SDL_Surface* surface, std::uint32_t* pixels);
  void ReleasePixels();

  int width_;
  int height_;
  FilterMode filterMode_ = FilterMode::BILINEAR;
  mutable std::vector<std::uint32_t> pixels_;  // RGBA8888, top row first as SDL wants it
  Reloader reload_;
  SDL_Texture* native_ = nullptr;
  std::shared_ptr<const PictureOpacity> nativeOpacity_;
  SDL_Renderer* nativeOwner_ = nullptr;
  unsigned nativeGeneration_ = 0;    // Window::rendererGeneration() when native_ was made
  long long nativeDrawnFrame_ = -1;  // the last frame native_ was handed out to be drawn
  bool nativeSpare_ = false;         // a copy draws it now; native_ goes once no batch holds it
  bool dirty_ = true;
  ShownCopies shown_;
  static inline unsigned contentVersion_ = 0;
};

}  // namespace engine
