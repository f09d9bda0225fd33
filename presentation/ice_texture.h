#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/texture_2d.h"

namespace glacium {

/// The picture of the ice mesh's material: white-blue at the surface deepening to a dense blue at
/// the base. The ice mesh gives v = 0 at the surface and down to -1 at the base, and the renderer
/// repeats the picture, so the bottom row is the deepest ice and the top row the surface. Its
/// colour does not vary across a row, so the picture tiles once per segment without seams.
class IceTexture {
 public:
  static constexpr int WIDTH = 4;
  static constexpr int HEIGHT = 64;
  /// Snow-white ice with a hint of blue, at the surface.
  static constexpr engine::Color SURFACE{0.94f, 0.97f, 1.0f, 1.0f};
  /// Old compressed ice, at the base.
  static constexpr engine::Color DEEP{0.16f, 0.36f, 0.68f, 1.0f};
  /// The base in the high-contrast look: still light, so the ice never meets the sea's blue.
  static constexpr engine::Color DEEP_HIGH_CONTRAST{0.7f, 0.84f, 0.98f, 1.0f};

  /// A new texture of WIDTH x HEIGHT pixels, bilinear, ready to draw; `highContrast` for the
  /// high-contrast look's lighter base.
  static std::shared_ptr<engine::Texture2D> Create(bool highContrast = false);
  /// The colour at `depth`, from 0 at the surface to 1 at the base.
  static engine::Color ColorAt(float depth, bool highContrast = false);
};

}  // namespace glacium
