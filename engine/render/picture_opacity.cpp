/*
 * Splits a picture into solid and blended rectangles by its alpha. Scan classes squares of CELL
 * pixels with Sort, drops clear ones and joins like neighbours sideways; AddRow then merges each
 * finished row downwards. Rows must come from the top, as only the last stored row can grow.
 */
#include "engine/render/picture_opacity.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {
enum class Cell { CLEAR, SOLID, MIXED };

Cell Sort(const std::uint32_t* pixels, int pitch, int x, int y, int w, int h,
          std::uint32_t alphaMask) {
  // The OR finds any alpha bit set, the AND any missing: under mask 0xFF000000, alphas 0x80 and
  // 0x7F give 0xFF and 0, so MIXED.
  std::uint32_t any = 0, all = alphaMask;
  for (int row = y; row < y + h; ++row) {
    const std::uint32_t* p = pixels + std::size_t(row) * std::size_t(pitch) + std::size_t(x);
    for (int i = 0; i < w; ++i) {
      any |= p[i];
      all &= p[i];
    }
  }
  if ((any & alphaMask) == 0) return Cell::CLEAR;
  return (all & alphaMask) == alphaMask ? Cell::SOLID : Cell::MIXED;
}

bool SameColumns(const PictureOpacity::Part& a, const PictureOpacity::Part& b) {
  return a.x == b.x && a.w == b.w && a.solid == b.solid;
}
}  // namespace

PictureOpacity PictureOpacity::Scan(const std::uint32_t* pixels, int width, int height, int pitch,
                                    std::uint32_t alphaMask) {
  PictureOpacity opacity;
  // Leaves known() false, unlike a wholly clear picture, which is known but has no parts.
  if (!pixels || width < 1 || height < 1 || pitch < width || alphaMask == 0) return opacity;
  opacity.known_ = true;
  std::vector<Part> row;
  for (int y = 0; y < height; y += CELL) {
    const int h = std::min(CELL, height - y);
    row.clear();
    for (int x = 0; x < width; x += CELL) {
      // Edge cells shrink: width 70 gives 32, 32 and 6.
      const int w = std::min(CELL, width - x);
      const Cell cell = Sort(pixels, pitch, x, y, w, h, alphaMask);
      if (cell == Cell::CLEAR) continue;
      const bool solid = cell == Cell::SOLID;
      // Neighbouring cells drawn the same way are one copy.
      if (!row.empty() && row.back().solid == solid && row.back().x + row.back().w == x)
        row.back().w += w;
      else
        row.push_back({x, y, w, h, solid});
    }
    opacity.AddRow(row);
  }
  return opacity;
}

void PictureOpacity::AddRow(std::vector<Part>& row) {
  // A row of cells laid out as the one above it (all of a solid sky, say) lengthens that one.
  const std::size_t above = parts_.size() - lastRow_;
  // Matching a non-empty row's size proves parts_ is not empty before back() is read.
  if (!row.empty() && above == row.size() && parts_.back().y + parts_.back().h == row.front().y &&
      std::equal(row.begin(), row.end(), parts_.begin() + std::ptrdiff_t(lastRow_), SameColumns)) {
    for (std::size_t i = 0; i < row.size(); ++i) parts_[lastRow_ + i].h += row[i].h;
    return;
  }
  // An empty row moves this to the end too, so nothing merges across a clear band.
  lastRow_ = parts_.size();
  parts_.insert(parts_.end(), row.begin(), row.end());
}

}  // namespace engine
