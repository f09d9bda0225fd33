#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_painter.h"

namespace engine {

/// A label in the bundled font that always fits its rectangle: it wraps at spaces and hyphens,
/// and shrinks (down to `bestFitMinSize`) when its words are too long or its lines too many. A
/// word shorter than `TextLayout::SHORTEST_SPLIT` letters is never broken.
class Text : public Graphic {
 public:
  /// Share of the font size a label may shrink to when `bestFitMinSize` is not set.
  static constexpr float DEFAULT_MIN_SHARE = 0.6f;
  /// Screen pixels below which no label shrinks (one authored smaller keeps its own size).
  static constexpr int READABLE_PIXELS = 10;

  /// Dark ink; big enough to read at arm's length on a phone.
  Text() : Graphic(Color(0.08f, 0.12f, 0.2f)) {}
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// Height of the font in reference units (the canvas and the text scale enlarge it).
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  /// Smallest font size (reference units, before the text scale) the label may shrink to so
  /// that it fits; 0, the default, means `DEFAULT_MIN_SHARE` of `fontSize`.
  int bestFitMinSize() const { return bestFitMinSize_; }
  void SetBestFitMinSize(int size) { bestFitMinSize_ = size; }
  /// Whether a portrait window lays the text out as one paragraph, its line breaks read as
  /// spaces: breaks written for a narrow landscape box would waste a wide portrait row.
  bool joinLinesInPortrait() const { return joinLinesInPortrait_; }
  void SetJoinLinesInPortrait(bool join) { joinLinesInPortrait_ = join; }

  /// Factor on every label's font size in the process (the player's text size), 1 = as
  /// authored.
  static float textScale();
  static void SetTextScale(float scale);

  /// The lines as `Draw` lays them out now in the rectangle, on the label's canvas; empty
  /// without a rectangle or a canvas.
  const TextLayout& Measure() const;

  void Draw(UiPainter& painter, float alpha) override;

 private:
  struct LayoutKey {
    std::string text;
    bool bold = false;
    // No label is laid out at -1 pixels, so the first comparison always asks for a layout.
    int pixels = -1, minimum = 0, width = 0, height = 0;
    bool operator==(const LayoutKey&) const = default;
  };
  /// The layout for a canvas of `canvasScale` in `box`, made anew only when something changed.
  const TextLayout& LayoutFor(float canvasScale, Rect box) const;
  /// The text as laid out on the label's canvas now.
  std::string ShownText() const;

  std::string text_;
  int fontSize_ = 48;
  bool bold_ = false;
  int bestFitMinSize_ = 0;
  bool joinLinesInPortrait_ = false;
  TextAlignment alignment_ = TextAlignment::MIDDLE_CENTER;
  mutable LayoutKey layoutKey_;
  mutable TextLayout layout_;
};

}  // namespace engine
