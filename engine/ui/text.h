#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_painter.h"

namespace engine {

/// A label in the bundled font, wrapped to its rectangle's width.
class Text : public Graphic {
 public:
  /// Dark ink; big enough to read at arm's length on a phone.
  Text() : Graphic(Color(0.08f, 0.12f, 0.2f)) {}
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// Height of the font in reference units (the canvas scales it).
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }
  /// Smallest font size (reference units) the text may shrink to so that it fits its
  /// rectangle's height; 0, the default, keeps `fontSize` whatever the length.
  int bestFitMinSize() const { return bestFitMinSize_; }
  void SetBestFitMinSize(int size) { bestFitMinSize_ = size; }

  void Draw(UiPainter& painter, float alpha) override;

 private:
  std::string text_;
  int fontSize_ = 48;
  bool bold_ = false;
  int bestFitMinSize_ = 0;
  TextAlignment alignment_ = TextAlignment::MIDDLE_CENTER;
};

}  // namespace engine
