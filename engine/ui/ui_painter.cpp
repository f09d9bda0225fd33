/*
 * Draws rectangles, lines, sprites and text through SDL, flipping the y axis on the way because
 * callers count rows from the bottom. `BeginFrame` must come before the drawing calls, as it sets
 * the height used for the flip and the frame number stamped on each text drawn. Text goes through
 * a texture cache keyed by content, size, style and colour; `EndFrame` destroys the textures whose
 * stamp is not the current frame. The cache owns its textures, so the renderer has to outlive the
 * painter.
 */
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/sprite.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace engine {

namespace {
Uint8 Channel(float value) {
  // Clamped first, since a value above 1 would wrap round in 8 bits; 0.5 becomes 127.5 and rounds
  // to 128.
  return Uint8(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

UiPainter::~UiPainter() {
  for (auto& [key, entry] : texts_) SDL_DestroyTexture(entry.texture);
}

void UiPainter::BeginFrame(int outputHeight) {
  outputHeight_ = outputHeight;
  ++frame_;
}

void UiPainter::EndFrame() {
  std::erase_if(texts_, [this](auto& item) {
    if (item.second.lastFrame == frame_) return false;
    // `TextEntry` holds a bare pointer, so erasing the entry alone would leak the texture.
    SDL_DestroyTexture(item.second.texture);
    return true;
  });
}

SDL_FRect UiPainter::ToSdl(Rect rect) const {
  // Whole-pixel edges, so a frame's sides meet its top and bottom exactly.
  float left = std::round(rect.x), right = std::round(rect.x + rect.width);
  // With an output 1080 high, a rectangle at y 100 and 50 high runs from row 930 to row 980.
  float top = std::round(float(outputHeight_) - rect.y - rect.height);
  float bottom = std::round(float(outputHeight_) - rect.y);
  return {left, top, right - left, bottom - top};
}

void UiPainter::FillRect(Rect rect, Color color) {
  if (color.a <= 0.0f) return;
  SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                         Channel(color.a));
  SDL_FRect target = ToSdl(rect);
  SDL_RenderFillRectF(renderer_, &target);
}

void UiPainter::DrawLine(Vector2 from, Vector2 to, Color color, float thickness) {
  const float dx = to.x - from.x;
  const float dy = to.y - from.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A zero length would divide by zero below.
  if (color.a <= 0.0f || length <= 0.0f) return;
  // The stroke is a quad: the segment pushed half the thickness to either side.
  const float nx = -dy / length * 0.5f * thickness;
  const float ny = dx / length * 0.5f * thickness;
  const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  const float h = float(outputHeight_);
  auto vertex = [&](float x, float y) { return SDL_Vertex{{x, h - y}, c, {0.0f, 0.0f}}; };
  const SDL_Vertex quad[4] = {vertex(from.x + nx, from.y + ny), vertex(from.x - nx, from.y - ny),
                              vertex(to.x + nx, to.y + ny), vertex(to.x - nx, to.y - ny)};
  // Two triangles sharing the edge between corners 1 and 2, which runs across the stroke.
  const int indices[6] = {0, 1, 2, 2, 1, 3};
  SDL_RenderGeometry(renderer_, nullptr, quad, 4, indices, 6);
}

void UiPainter::DrawBorder(Rect rect, Color color, float thickness) {
  // Capped at half the shorter side so opposite bands never overlap: thickness 8 in a rectangle 10
  // high becomes 5. The side bands leave out the corners, which a translucent colour would
  // otherwise darken by blending twice.
  float t = std::min({thickness, rect.width * 0.5f, rect.height * 0.5f});
  FillRect({rect.x, rect.y, rect.width, t}, color);
  FillRect({rect.x, rect.y + rect.height - t, rect.width, t}, color);
  FillRect({rect.x, rect.y + t, t, rect.height - 2 * t}, color);
  FillRect({rect.x + rect.width - t, rect.y + t, t, rect.height - 2 * t}, color);
}

void UiPainter::DrawSprite(const Sprite& sprite, Rect rect, Color tint) {
  if (tint.a <= 0.0f) return;
  Sprite::Rect s = sprite.rect();
  // Sprite rectangles count rows from the bottom; SDL from the top.
  SDL_Rect source{int(s.x), int(float(sprite.texture()->height()) - s.y - s.height), int(s.width),
                  int(s.height)};
  SDL_FRect target = ToSdl(rect);
  // A copy made at the size it is shown, tinted already, is drawn as it is, not scaled and
  // tinted in every frame; the renderer cuts the target size to whole pixels.
  int width = int(target.w), height = int(target.h);
  SDL_Color mod{Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  bool plain = width == source.w && height == source.h && mod.r == 255 && mod.g == 255 &&
               mod.b == 255 && mod.a == 255;
  SDL_Texture* texture =
      plain ? nullptr
            : sprite.texture()->NativeShownAt(renderer_, source, width, height, false, mod);
  // The copy holds only this sprite at its final size and colour, so it is drawn whole with a
  // neutral tint; keeping `mod` would tint it twice.
  if (texture) {
    source = {0, 0, width, height};
    mod = {255, 255, 255, 255};
  } else {
    texture = sprite.texture()->Native(renderer_);
  }
  if (!texture) return;
  // These settings stay on the texture, so they are set before every copy, even for white.
  SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
  SDL_SetTextureAlphaMod(texture, mod.a);
  SDL_RenderCopyF(renderer_, texture, &source, &target);
}

UiPainter::TextEntry* UiPainter::RenderText(const TextKey& key, Color color) {
  auto font = Font::Get(key.bold ? Font::BOLD : Font::REGULAR, key.pixelSize);
  if (!font) return nullptr;
  static constexpr int WRAP_ALIGN[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                       TTF_WRAPPED_ALIGN_RIGHT};
  TTF_SetFontWrappedAlign(font->native(), WRAP_ALIGN[key.alignment % 3]);
  SDL_Color ink{Channel(color.r), Channel(color.g), Channel(color.b), 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font->native(), key.text.c_str(), ink, 0);
  // Counts failed attempts too; a failure is not cached, so the same text is tried again at its
  // next draw.
  ++textRenders_;
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  TextEntry entry{texture, surface->w, surface->h, frame_};
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  // Map nodes do not move, so the pointer holds until `EndFrame` erases the entry.
  return &(texts_[key] = entry);
}

UiPainter::TextEntry* UiPainter::FindOrRenderText(const TextKey& key, Color color) {
  TextEntry* entry = nullptr;
  if (auto it = texts_.find(key); it != texts_.end()) entry = &it->second;
  if (!entry) entry = RenderText(key, color);
  if (entry) entry->lastFrame = frame_;
  return entry;
}

void UiPainter::DrawText(const TextLayout& layout, bool bold, TextAlignment alignment, Rect rect,
                         Color color) {
  // A fully transparent text is not stamped either, so its texture goes at the end of the frame.
  if (layout.lines.empty() || color.a <= 0.0f) return;
  // The layout has broken the lines already: the font library only splits at line breaks.
  TextKey key{layout.Joined(), layout.pixelSize, bold, int(alignment),
              Uint32(Channel(color.r)) << 16 | Uint32(Channel(color.g)) << 8 | Channel(color.b)};
  // The key leaves out alpha, which is applied to the texture below, so a fading label keeps one
  // texture.
  TextEntry* entry = FindOrRenderText(key, color);
  if (!entry) return;
  int column = int(alignment) % 3;
  int row = int(alignment) / 3;  // 0 upper, 1 middle, 2 lower
  float w = float(entry->width), h = float(entry->height);
  float x = rect.x + (rect.width - w) * float(column) * 0.5f;
  // y grows upward, so the upper row gets all the spare height: text 40 high in a box of 100
  // starts 60, 30 or 0 above the bottom edge.
  float y = rect.y + (rect.height - h) * float(2 - row) * 0.5f;
  SDL_SetTextureAlphaMod(entry->texture, Channel(color.a));
  SDL_FRect target = ToSdl({std::round(x), std::round(y), w, h});
  SDL_RenderCopyF(renderer_, entry->texture, nullptr, &target);
}

}  // namespace engine
