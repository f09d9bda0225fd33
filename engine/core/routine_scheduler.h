#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

/// Keeps the running routines of all components and resumes them at their points in the frame.
/// A stopped routine is never resumed again; its body is destroyed once it is not running.
class RoutineScheduler {
 public:
  /// Registers the routine and runs it up to its first wait.
  RoutineHandle Start(Component& owner, const std::string& name, Routine routine);
  void Stop(const Component& owner, const std::string& name);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(const Component& owner, const std::string& name) const;
  /// Resumes routines waiting for the next frame or for a game or real time that has come.
  void ResumeFrameWaits();
  /// Resumes routines waiting for the end of the frame.
  void ResumeEndOfFrame();
  /// Destroys ended and stopped routines.
  void Compact();
  int runningCount() const;

 private:
  struct Entry {
    long long id = 0;
    const Component* owner = nullptr;
    Ref<Component> ownerRef;
    std::string name;
    Routine routine;
    bool stopped = false;
  };
  void Run(Entry& entry);
  bool Due(const Entry& entry, bool endOfFrame) const;
  void ResumeWhere(bool endOfFrame);

  std::vector<std::unique_ptr<Entry>> entries_;
  long long nextId_ = 1;
  int depth_ = 0;  // routines resuming right now; compaction waits for zero
};

}  // namespace engine
