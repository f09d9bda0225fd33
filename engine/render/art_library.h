#pragma once

#include <memory>
#include <string>

#include "engine/core/vector2.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace engine {

/// Art files under the asset folder, loaded once per path and size. SVG is rasterised at the
/// size asked for, so it stays sharp on any screen; PNG keeps its own size. A file that is
/// missing or cannot be read gives one error line naming it and a magenta and black checker, so
/// the game goes on with the gap in plain sight.
class ArtLibrary {
 public:
  /// The picture at `relativePath` (for example "art/penguin.svg"), an SVG drawn at
  /// `pixelWidth` x `pixelHeight` (0 for either keeps the drawing's proportions).
  static std::shared_ptr<Texture2D> Load(const std::string& relativePath, int pixelWidth = 0,
                                         int pixelHeight = 0);
  /// A sprite `worldSize` units large, its art drawn at `pixelsPerUnit` pixels per unit.
  static std::shared_ptr<Sprite> LoadSprite(const std::string& relativePath, Vector2 worldSize,
                                            float pixelsPerUnit, Vector2 pivot = {0.5f, 0.5f});
  /// The stand-in for art that could not be loaded.
  static std::shared_ptr<Texture2D> Placeholder();
  /// True when `texture` is the stand-in.
  static bool IsPlaceholder(const std::shared_ptr<Texture2D>& texture);
  /// Forgets every cached picture (those still in use stay alive with their users).
  static void Clear();
  /// Frees the cached pictures that nothing else holds, as when a scene has ended.
  static void ReleaseUnused();
};

}  // namespace engine
