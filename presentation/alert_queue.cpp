/*
 * Holds at most one alert per kind; each alert spoken records the times that hold back later ones.
 */
#include "presentation/alert_queue.h"

#include <algorithm>

namespace glacium {

void AlertQueue::Push(Alert alert) {
  std::erase_if(waiting_, [&](const Alert& old) { return old.kind == alert.kind; });
  waiting_.push_back(std::move(alert));
}

std::optional<AlertQueue::Alert> AlertQueue::Next(float time) {
  // Runs before the gap check, so stale alerts go even when nothing may be spoken yet.
  std::erase_if(waiting_, [&](const Alert& alert) { return time - alert.time > MAX_WAIT; });
  if (lastSpoken_ && time - *lastSpoken_ < MIN_GAP) return std::nullopt;
  auto first = waiting_.end();
  for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
    // Skipped but kept, so a less important alert can go ahead of one still inside its repeat gap.
    if (!Due(*it, time)) continue;
    if (first == waiting_.end() || it->priority > first->priority ||
        (it->priority == first->priority && it->time < first->time))
      first = it;
  }
  if (first == waiting_.end()) return std::nullopt;
  Alert spoken = std::move(*first);
  waiting_.erase(first);
  lastSpoken_ = time;
  lastOfKind_[spoken.kind] = time;
  return spoken;
}

bool AlertQueue::Due(const Alert& alert, float time) const {
  auto last = lastOfKind_.find(alert.kind);
  // A kind not yet spoken is due at once.
  return last == lastOfKind_.end() || time - last->second >= alert.repeatGap;
}

bool AlertQueue::Waiting(Kind kind) const {
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [&](const Alert& alert) { return alert.kind == kind; });
}

void AlertQueue::Clear() {
  waiting_.clear();
  // If game time restarted at 0 with the old times kept, the negative differences would hold
  // alerts back.
  lastSpoken_.reset();
  lastOfKind_.clear();
}

}  // namespace glacium
