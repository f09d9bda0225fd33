#pragma once

#include <cstddef>
#include <vector>

namespace glacium {

/// The measured history of one level, oldest first, in a buffer of fixed size: once full, each
/// new sample replaces the oldest, so a long classroom session never grows it.
class ScienceSeries {
 public:
  /// One measurement of the sheet.
  struct Sample {
    /// Seconds of play since the level started.
    float time = 0.0f;
    /// NaN while the sheet has no grounding line.
    float groundingLineX = 0.0f;
    float iceVolume = 0.0f;
    /// The part of the grounded ice above the thickness that would just float on its bed: what
    /// would raise the sea if it melted.
    float volumeAboveFloatation = 0.0f;
    float seaLevelChange = 0.0f;
    /// The driver's three rates when the sample was taken, as the sliders set them.
    float snowfall = 0.0f;
    float oceanMelt = 0.0f;
    float surfaceMelt = 0.0f;
  };

  /// Samples kept by a series made without a capacity: at two a second, over eight minutes.
  static constexpr std::size_t CAPACITY = 1024;

  /// Holds at most `capacity` samples (at least one); the storage is taken once, here.
  explicit ScienceSeries(std::size_t capacity = CAPACITY);
  /// Appends a sample, dropping the oldest when full.
  void Push(const Sample& sample);
  /// Forgets every sample; the storage stays.
  void Clear();
  std::size_t Size() const { return size_; }
  std::size_t Capacity() const { return samples_.size(); }
  /// The `i`-th sample from the oldest kept; `i` must be below `Size()`.
  const Sample& At(std::size_t i) const;
  /// The newest sample; the series must not be empty.
  const Sample& Latest() const { return At(size_ - 1); }

 private:
  std::vector<Sample> samples_;
  std::size_t first_ = 0;
  std::size_t size_ = 0;
};

}  // namespace glacium
