#include "presentation/ice_texture.h"

#include <algorithm>

namespace glacium {

engine::Color IceTexture::ColorAt(float depth, bool highContrast) {
  // Squared, so most of the column stays light and the blue gathers towards the bed, as the
  // densest ice does.
  float d = std::clamp(depth, 0.0f, 1.0f);
  return engine::Color::Lerp(SURFACE, highContrast ? DEEP_HIGH_CONTRAST : DEEP, d * d);
}

std::shared_ptr<engine::Texture2D> IceTexture::Create(bool highContrast) {
  auto texture = std::make_shared<engine::Texture2D>(WIDTH, HEIGHT);
  for (int y = 0; y < HEIGHT; ++y) {
    // Row 0 is the base; the row's centre decides its colour.
    engine::Color color = ColorAt(1.0f - (float(y) + 0.5f) / float(HEIGHT), highContrast);
    for (int x = 0; x < WIDTH; ++x) texture->SetPixel(x, y, color);
  }
  texture->SetFilterMode(engine::Texture2D::FilterMode::BILINEAR);
  texture->Apply();
  return texture;
}

}  // namespace glacium
