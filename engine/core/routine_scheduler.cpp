/*
 * Runs coroutines on behalf of components. `Start` stores a routine and runs it to its first wait;
 * the two resume passes then continue those whose wait is over. Stopping only marks an entry, and
 * `Compact` erases marked, ended and ownerless entries once no routine is on the call stack.
 */
#include "engine/core/routine_scheduler.h"

#include "engine/core/component.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Waits are given in float seconds; a frame clock that lands on the wait's end must count.
constexpr double WAIT_TOLERANCE = 1e-6;
}  // namespace

RoutineHandle RoutineScheduler::Start(Component& owner, const std::string& name, Routine routine) {
  // Ids count from 1, so the handle with id 0 returned here matches no entry.
  if (routine.Done()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = &owner;
  entry->ownerRef = &owner;
  entry->name = name;
  entry->routine = std::move(routine);
  // Entries are held by pointer, so this reference survives the vector growing when the routine
  // starts others.
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  RoutineHandle handle{started.id};
  Run(started);
  Compact();
  return handle;
}

void RoutineScheduler::Run(Entry& entry) {
  // A routine may start or stop routines, itself included, while it runs. The raised depth makes
  // the nested `Compact` calls return at once, so no running coroutine frame is destroyed.
  ++depth_;
  entry.routine.Resume();
  --depth_;
}

void RoutineScheduler::Stop(const Component& owner, const std::string& name) {
  for (auto& e : entries_)
    if (e->owner == &owner && e->name == name) e->stopped = true;
  Compact();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle.id) e->stopped = true;
  Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->owner == &owner) e->stopped = true;
  Compact();
}

bool RoutineScheduler::IsRunning(const Component& owner, const std::string& name) const {
  for (const auto& e : entries_)
    if (e->owner == &owner && e->name == name && !e->stopped && !e->routine.Done()) return true;
  return false;
}

bool RoutineScheduler::Due(const Entry& entry, bool endOfFrame) const {
  // The owner check comes before any resume, so a routine never continues on behalf of a destroyed
  // component.
  if (entry.stopped || entry.routine.Done() || !entry.ownerRef) return false;
  const auto& promise = entry.routine.promise();
  // No frame check is needed here: a pass visits an entry once, so a routine that awaits the end
  // of the frame again waits for the next pass.
  if (endOfFrame) return promise.wait == Routine::Wait::END_OF_FRAME;
  // A wait begun in this frame is never over before the next one.
  if (promise.frame >= Time::frameCount()) return false;
  switch (promise.wait) {
    case Routine::Wait::NEXT_FRAME:
      return true;
    case Routine::Wait::GAME_TIME:
      // A wait of 0.1f begun at time 0 ends at about 0.1000000015, so a clock at exactly 0.1 would
      // miss it without the tolerance.
      return Time::timeAsDouble() + WAIT_TOLERANCE >= promise.until;
    case Routine::Wait::REAL_TIME:
      return Time::realtimeAsDouble() + WAIT_TOLERANCE >= promise.until;
    default:
      return false;
  }
}

void RoutineScheduler::ResumeWhere(bool endOfFrame) {
  // Routines started during this pass wait for the next one.
  size_t count = entries_.size();
  // Indexing stays valid although routines may append entries, since nothing is erased until the
  // `Compact` after the loop.
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (Due(entry, endOfFrame)) Run(entry);
  }
  Compact();
}

void RoutineScheduler::ResumeFrameWaits() {
  ResumeWhere(false);
}

void RoutineScheduler::ResumeEndOfFrame() {
  ResumeWhere(true);
}

void RoutineScheduler::Compact() {
  if (depth_ > 0) return;
  std::erase_if(entries_,
                [](const auto& e) { return e->stopped || e->routine.Done() || !e->ownerRef; });
}

int RoutineScheduler::runningCount() const {
  int n = 0;
  for (const auto& e : entries_)
    if (!e->stopped && !e->routine.Done()) ++n;
  return n;
}

}  // namespace engine
