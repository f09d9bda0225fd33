#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Where a picture is solid, clear or partly see-through, in rectangles, for a software renderer:
/// blending a pixel costs it several times a plain copy, and the backdrop's layers (sky,
/// mountains, clouds, sea) are mostly solid colour or empty air around a ragged edge. Solid
/// parts are copied without blending, clear ones skipped, and only the edge blended.
class PictureOpacity {
 public:
  /// A part of the picture (pixels from its top-left) drawn one way.
  struct Part {
    int x, y, w, h;
    bool solid;  // else blended
    bool operator==(const Part&) const = default;
  };
  /// The side of the squares the picture is sorted in: small enough to follow an edge, large
  /// enough that a screen of them is a few dozen copies.
  static constexpr int CELL = 32;

  /// Nothing known: the picture is blended whole.
  PictureOpacity() = default;
  /// Sorts `height` rows of `width` pixels, `pitch` pixels apart, by the alpha found under
  /// `alphaMask`.
  static PictureOpacity Scan(const std::uint32_t* pixels, int width, int height, int pitch,
                             std::uint32_t alphaMask);

  bool known() const { return known_; }
  /// The parts that are not clear, in rows from the top, each row's parts from the left.
  const std::vector<Part>& parts() const { return parts_; }

 private:
  void AddRow(std::vector<Part>& row);

  bool known_ = false;
  std::vector<Part> parts_;
  std::size_t lastRow_ = 0;  // where the last row of cells begins in parts_
};

}  // namespace engine
