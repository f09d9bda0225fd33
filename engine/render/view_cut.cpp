#include "engine/render/view_cut.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A cut that keeps more of the picture than this saves too little to be worth a copy of its own
// (a cut copy is made from the picture at its own size, scaled).
constexpr float MOST_OF_IT = 0.875f;
}  // namespace

ViewCut::Range ViewCut::Visible(int sourceCount, int shownCount, float start, float screenLength) {
  const float perPixel = float(sourceCount) / float(shownCount);
  const float first = std::max(0.0f, -start);
  const float last = std::min(float(shownCount), screenLength - start);
  return {first * perPixel, last * perPixel};
}

ViewCut::Span ViewCut::Of(int from, int count, int sourceCount, int shownCount) {
  const float perSource = float(shownCount) / float(sourceCount);
  const int shownFrom = int(std::lround(float(from) * perSource));
  const int shownEnd = int(std::lround(float(from + count) * perSource));
  return {from, count, shownFrom, std::max(1, shownEnd - shownFrom)};
}

ViewCut::Span ViewCut::InView(int sourceCount, int shownCount, float start, float screenLength,
                              float margin) {
  const Span whole{0, sourceCount, 0, shownCount};
  if (sourceCount < 1 || shownCount < 1 || screenLength < 1.0f) return whole;
  const Range seen = Visible(sourceCount, shownCount, start, screenLength);
  if (seen.first >= seen.last) return whole;
  const float marginSource = margin * float(sourceCount) / float(shownCount);
  const int begin = std::clamp(int(std::floor(seen.first - marginSource)), 0, sourceCount - 1);
  const int end = std::clamp(int(std::ceil(seen.last + marginSource)), begin + 1, sourceCount);
  if (float(end - begin) > MOST_OF_IT * float(sourceCount)) return whole;
  return Of(begin, end - begin, sourceCount, shownCount);
}

ViewCut::Span ViewCut::Follow(int sourceCount, int shownCount, float start, float screenLength,
                              float margin) {
  const Span fresh = InView(sourceCount, shownCount, start, screenLength, margin);
  const bool kept = sourceCount_ == sourceCount && count_ > 0;
  const bool keptWhole = kept && from_ == 0 && count_ == sourceCount;
  bool holds = kept && !keptWhole;
  if (holds && sourceCount >= 1 && shownCount >= 1) {
    // A quarter of the margin in, so the cut is renewed while the view is still inside the old
    // copy, which is drawn until the new one is made.
    const float inside = 0.25f * margin * float(sourceCount) / float(shownCount);
    const Range seen = Visible(sourceCount, shownCount, start, screenLength);
    const bool startHolds = from_ == 0 || seen.first >= float(from_) + inside;
    const bool endHolds =
        from_ + count_ == sourceCount || seen.last <= float(from_ + count_) - inside;
    holds = seen.first >= seen.last || (startHolds && endHolds);
  }
  // A whole picture gives way to a cut as soon as one is worth making: the whole copy covers the
  // view meanwhile.
  if (!holds) {
    from_ = fresh.from;
    count_ = fresh.count;
    sourceCount_ = sourceCount;
  }
  return Of(from_, count_, sourceCount, shownCount);
}

}  // namespace engine
