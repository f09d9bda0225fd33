/*
 * Turns each `co_await` in a routine into a record on its promise: the kind of wait, the frame it
 * began in and, for timed waits, the moment it ends. The coroutine then suspends, and the
 * scheduler reads the record to decide when to resume it.
 */
#include "engine/core/routine.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // A routine that throws ends there; the frame goes on.
  try {
    // Rethrowing lets the catch clauses sort the exception by type. Returning normally afterwards
    // takes the coroutine to its final suspend point, so it counts as done.
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::Error("Routine ended by an exception: {0}", e.what());
  } catch (...) {
    Log::Error("Routine ended by an unknown exception");
  }
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = Wait::NEXT_FRAME;
  frame = Time::frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait = Wait::END_OF_FRAME;
  frame = Time::frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitSeconds w) {
  wait = Wait::GAME_TIME;
  // A wait of 2.5 seconds begun at game time 10.0 ends at 12.5.
  until = Time::timeAsDouble() + w.seconds;
  frame = Time::frameCount();
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitRealSeconds w) {
  wait = Wait::REAL_TIME;
  until = Time::realtimeAsDouble() + w.seconds;
  frame = Time::frameCount();
  return {};
}

}  // namespace engine
