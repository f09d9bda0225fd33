/*
 * Keeps the samples in a ring: `first_` is the oldest slot and `size_` the number in use.
 */
#include "instruments/science_series.h"

#include <algorithm>

namespace glacium {

ScienceSeries::ScienceSeries(std::size_t capacity) : samples_(std::max<std::size_t>(1, capacity)) {}

void ScienceSeries::Push(const Sample& sample) {
  if (size_ < samples_.size()) {
    samples_[(first_ + size_) % samples_.size()] = sample;
    ++size_;
    return;
  }
  // With capacity 3, a fourth sample overwrites slot 0 and `first_` becomes 1, so At(0) is the
  // second sample pushed.
  samples_[first_] = sample;
  first_ = (first_ + 1) % samples_.size();
}

void ScienceSeries::Clear() {
  first_ = 0;
  size_ = 0;
}

const ScienceSeries::Sample& ScienceSeries::At(std::size_t i) const {
  return samples_[(first_ + i) % samples_.size()];
}

}  // namespace glacium
