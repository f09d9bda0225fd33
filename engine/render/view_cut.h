#pragma once

namespace engine {

/// Along one axis of the screen, the part of a picture worth copying: a picture far larger than
/// the screen (the sea, a bedrock deep enough for a tall window, scenery wide enough for the
/// camera's pan) is copied only for the pixels in view and a margin more each way. The part is
/// kept while the view stays a quarter of the margin inside it, so a camera that pans or zooms a
/// little keeps its copy (scaled while the size changes) instead of asking for a new one every
/// frame.
class ViewCut {
 public:
  /// Source pixels `from` on, `count` of them, shown `shownCount` long from `shownFrom` on
  /// (counted from where the whole picture starts on screen).
  struct Span {
    int from, count;
    int shownFrom, shownCount;
  };

  /// Source pixels `from` on, `count` of them, of a picture `sourceCount` long shown
  /// `shownCount` long, with where they are shown.
  static Span Of(int from, int count, int sourceCount, int shownCount);
  /// A fresh cut of a picture `sourceCount` pixels long shown `shownCount` long, starting at
  /// `start` on a screen `screenLength` long: the pixels in view and `margin` screen pixels more
  /// each way. The whole picture when it is not in view or the cut would keep most of it.
  static Span InView(int sourceCount, int shownCount, float start, float screenLength,
                     float margin);
  /// The cut for this frame: the one kept while it still holds the view a quarter of the margin
  /// inside its ends (or reaches the picture's end there), else a fresh one.
  Span Follow(int sourceCount, int shownCount, float start, float screenLength, float margin);

 private:
  /// The source pixels in view, as a range; empty when none are.
  struct Range {
    float first, last;
  };
  static Range Visible(int sourceCount, int shownCount, float start, float screenLength);

  int from_ = 0, count_ = 0, sourceCount_ = 0;
};

}  // namespace engine
