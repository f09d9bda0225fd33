#pragma once

#include <coroutine>
#include <utility>

namespace engine {

/// Awaited inside a `Routine`: resume in the next frame, after `Update`.
struct NextFrame {};
/// Awaited inside a `Routine`: resume at the end of this frame, after rendering.
struct EndOfFrame {};
/// Awaited inside a `Routine`: resume once `seconds` of game (scaled) time have passed.
struct WaitSeconds {
  float seconds = 0.0f;
};
/// Awaited inside a `Routine`: resume once `seconds` of real (unscaled) time have passed.
struct WaitRealSeconds {
  float seconds = 0.0f;
};

/// A behaviour that runs over several frames: a C++20 coroutine that `co_await`s one of the waits
/// above. Components start one with `Component::StartRoutine`; the engine resumes it on the main
/// thread and destroys it when it ends or is stopped.
class Routine {
 public:
  enum class Wait { NONE, NEXT_FRAME, END_OF_FRAME, GAME_TIME, REAL_TIME };

  struct promise_type {
    Wait wait = Wait::NONE;
    double until = 0.0;   // game or real time to resume at
    long long frame = 0;  // frame in which the wait began

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitSeconds wait);
    std::suspend_always await_transform(WaitRealSeconds wait);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  /// True once the body has run to its end (or there is no body).
  bool Done() const { return !handle_ || handle_.done(); }
  /// Runs the body until its next wait or its end.
  void Resume() { handle_.resume(); }
  const promise_type& promise() const { return handle_.promise(); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Names one started routine; stays valid (and harmless) after the routine ends.
struct RoutineHandle {
  long long id = 0;
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
