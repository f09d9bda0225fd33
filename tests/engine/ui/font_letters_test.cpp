/*
 * Decodes a string of accented letters and punctuation into code points and checks that the
 * regular and the bold face have a glyph for each.
 */
#include "engine/ui/font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

/// The code points of a UTF-8 text.
std::vector<Uint32> CodePoints(const std::string& text) {
  std::vector<Uint32> points;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length, and the text must be well-formed UTF-8. For ä, bytes C3 A4,
    // the length is 2, the lead keeps 0xC3 & 0x1F = 3, and (3 << 6) | 0x24 gives U+00E4.
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    Uint32 point = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) point = (point << 6) | (text[i + k] & 0x3F);
    points.push_back(point);
    i += length;
  }
  return points;
}

TEST(FontLetters, BothFacesDrawEveryLetterOfTheGamesLanguages) {
  // German, French, Spanish and Danish letters and marks, small and capital.
  const std::string letters = "äöüÄÖÜß éèêëàâçîïôûùœÉÈÊÀÇÔŒ ñÑáíóúÁÍÓÚ¿¡ æøåÆØÅ «»–’“”„";
  for (const char* face : {Font::REGULAR, Font::BOLD}) {
    std::shared_ptr<Font> font = Font::Get(face, 32);
    ASSERT_NE(font, nullptr) << face;
    for (Uint32 point : CodePoints(letters))
      EXPECT_TRUE(TTF_GlyphIsProvided32(font->native(), point))
          << face << " U+" << std::hex << point;
  }
}

}  // namespace
}  // namespace engine
