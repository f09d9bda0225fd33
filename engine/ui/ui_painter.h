#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/core/color.h"
#include "engine/core/vector2.h"
#include "engine/ui/rect.h"

namespace engine {

class Sprite;
struct TextLayout;

/// How text sits in its rectangle.
enum class TextAlignment {
  UPPER_LEFT,
  UPPER_CENTER,
  UPPER_RIGHT,
  MIDDLE_LEFT,
  MIDDLE_CENTER,
  MIDDLE_RIGHT,
  LOWER_LEFT,
  LOWER_CENTER,
  LOWER_RIGHT
};

/// Draws widget shapes, sprites and text on the renderer in screen pixels (origin bottom-left).
/// Rendered text is kept as textures between frames; text not drawn in a frame is let go at its
/// end.
class UiPainter {
 public:
  explicit UiPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~UiPainter();
  UiPainter(const UiPainter&) = delete;
  UiPainter& operator=(const UiPainter&) = delete;

  /// Starts a frame on a target of `outputHeight` pixels.
  void BeginFrame(int outputHeight);
  /// Ends the frame, dropping text textures that were not drawn in it.
  void EndFrame();
  /// Screen pixels per reference unit of the canvas being drawn.
  float scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale; }

  void FillRect(Rect rect, Color color);
  /// A straight stroke `thickness` pixels wide from `from` to `to`, in screen pixels.
  void DrawLine(Vector2 from, Vector2 to, Color color, float thickness);
  /// A frame of `thickness` pixels inside `rect`.
  void DrawBorder(Rect rect, Color color, float thickness);
  /// The sprite stretched over `rect`, tinted.
  void DrawSprite(const Sprite& sprite, Rect rect, Color tint);
  /// The lines of `layout` placed in `rect` by `alignment`; nothing when the font cannot be had.
  void DrawText(const TextLayout& layout, bool bold, TextAlignment alignment, Rect rect,
                Color color);
  /// Times text was rendered anew (a steady screen renders none).
  long long textRenders() const { return textRenders_; }

 private:
  struct TextKey {
    std::string text;
    int pixelSize;
    bool bold;
    int alignment;
    Uint32 rgb;
    auto operator<=>(const TextKey&) const = default;
  };
  struct TextEntry {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    long long lastFrame = 0;
  };

  SDL_FRect ToSdl(Rect rect) const;
  TextEntry* RenderText(const TextKey& key, Color color);
  /// The cached or newly rendered text of `key`, kept for this frame.
  TextEntry* FindOrRenderText(const TextKey& key, Color color);

  SDL_Renderer* renderer_;
  int outputHeight_ = 0;
  float scale_ = 1.0f;
  long long frame_ = 0;
  long long textRenders_ = 0;
  std::map<TextKey, TextEntry> texts_;
};

}  // namespace engine
