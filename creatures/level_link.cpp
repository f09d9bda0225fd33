/*
 * Holds three process-wide callbacks and forwards each request to the matching one, checking first
 * that it is set. A setter replaces its slot whole, so passing an empty function detaches it.
 */
#include "creatures/level_link.h"

#include <utility>

namespace glacium {

void LevelLink::AddToCurrentScore(std::int32_t points) {
  if (scoreAddition()) scoreAddition()(points);
}

void LevelLink::CountKill() {
  if (killCounter()) killCounter()();
}

engine::Ref<GlaciumSystem> LevelLink::Driver() {
  return driverLookup() ? driverLookup()() : nullptr;
}

void LevelLink::SetScoreAddition(ScoreAddition addition) {
  scoreAddition() = std::move(addition);
}
void LevelLink::SetKillCounter(KillCounter counter) {
  killCounter() = std::move(counter);
}
void LevelLink::SetDriverLookup(DriverLookup lookup) {
  driverLookup() = std::move(lookup);
}

// A function-local static is built on first use, so a setter may run even during another file's
// static initialisation.
LevelLink::ScoreAddition& LevelLink::scoreAddition() {
  static ScoreAddition slot;
  return slot;
}

LevelLink::KillCounter& LevelLink::killCounter() {
  static KillCounter slot;
  return slot;
}

LevelLink::DriverLookup& LevelLink::driverLookup() {
  static DriverLookup slot;
  return slot;
}

}  // namespace glacium
