#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>

namespace engine {

/// A TrueType font file from the asset folder's `fonts/` at one pixel size, shared by everyone
/// who asks for the same pair.
class Font {
 public:
  /// The regular face of the game's bundled font.
  static constexpr const char* REGULAR = "DejaVuSans.ttf";
  /// The bold face.
  static constexpr const char* BOLD = "DejaVuSans-Bold.ttf";

  /// The font `file` (inside `fonts/`) at `pixelSize`; null after one error line when the file
  /// is missing or broken (later calls for it stay quiet).
  static std::shared_ptr<Font> Get(const std::string& file, int pixelSize);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  TTF_Font* native() const { return font_; }
  int pixelSize() const { return pixelSize_; }

 private:
  Font(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}

  TTF_Font* font_;
  int pixelSize_;
};

}  // namespace engine
