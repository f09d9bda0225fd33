#pragma once

#include <string>
#include <vector>

namespace engine {

/// A label broken into lines that fit a box, at the font size chosen for it, in screen pixels.
struct TextLayout {
  /// Words with fewer characters than this are never broken: a line too narrow for one lets
  /// it stand out of the box instead (a layout check sees the overflow), as "Vamo-s" reads as
  /// nothing to a child.
  static constexpr std::size_t SHORTEST_SPLIT = 10;

  /// The lines as drawn, top to bottom.
  std::vector<std::string> lines;
  /// The font size the lines are measured at.
  int pixelSize = 0;
  /// The widest line and the whole block, as the font renders them.
  float width = 0.0f;
  float height = 0.0f;
  /// A word wider than the box was broken inside it (with a hyphen).
  bool brokenWord = false;
  /// Lines were left out (the last one shown ends in an ellipsis): even the smallest size did
  /// not fit the box.
  bool cut = false;

  /// Breaks `text` at its spaces, hyphens and line breaks into lines no wider than
  /// `boxWidth`, shrinking from `pixelSize` towards `minPixelSize` until no word needs breaking
  /// and the lines are no taller than `boxHeight`. At the smallest size a word still too wide
  /// is broken (unless it is shorter than `SHORTEST_SPLIT`) and lines beyond the box are left
  /// out. Empty (no lines) when the font cannot be
  /// had.
  static TextLayout Fit(const std::string& text, bool bold, int pixelSize, int minPixelSize,
                        float boxWidth, float boxHeight);

  /// The lines joined by line breaks, as the font library draws them.
  std::string Joined() const;
};

}  // namespace engine
