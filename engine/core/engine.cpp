/*
 * Runs the frame loop and swaps scenes. A frame advances the shared clock, polls input, spends the
 * accumulated time in fixed steps, runs the update hooks, draws if asked to, and only then
 * destroys what was marked and carries out a pending load. Load requests therefore just store an
 * index, while LoadScene does the teardown and rebuild. Two scenes are live at once: the active
 * one, replaced by each load, and the persistent one, which loads leave alone.
 */
#include "engine/core/engine.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {

namespace {
// Float frame times (0.05 = 0.0500000007...) must still give whole steps.
constexpr double STEP_TOLERANCE = 1e-7;
}  // namespace

Engine::Engine()
    : active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  if (current_) Log::Error("A second engine was created; the first one stays current");
  if (!current_) current_ = this;
  Time::Reset();
}

Engine::~Engine() {
  // Components may reach the engine in OnDestroy, so scenes go while it is still current.
  active_->DestroyAllNow();
  persistent_->DestroyAllNow();
  // Both scenes are emptied before either is freed, so an OnDestroy hook can still reach them
  // through the engine. Subsystems go later for the same reason.
  active_.reset();
  persistent_.reset();
  routines_.Compact();
  subsystems_.clear();
  if (current_ == this) current_ = nullptr;
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
  registry_.push_back({std::move(name), std::move(builder)});
}

int Engine::BuildIndexOf(const std::string& name) const {
  for (size_t i = 0; i < registry_.size(); ++i)
    if (registry_[i].name == name) return int(i);
  return -1;
}

std::string Engine::SceneNameAt(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= int(registry_.size())) return {};
  return registry_[buildIndex].name;
}

bool Engine::RequestSceneLoad(const std::string& name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene \"{0}\" cannot be loaded: it is not in the build order", name);
    return false;
  }
  pendingLoad_ = index;
  return true;
}

bool Engine::RequestSceneLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= int(registry_.size())) {
    Log::Error("Scene {0} cannot be loaded: the build order has {1} scenes", buildIndex,
               registry_.size());
    return false;
  }
  pendingLoad_ = buildIndex;
  return true;
}

bool Engine::LoadSceneNow(const std::string& name) {
  int index = BuildIndexOf(name);
  if (index < 0) {
    Log::Error("Scene \"{0}\" cannot be loaded: it is not in the build order", name);
    return false;
  }
  LoadScene(index);
  return true;
}

void Engine::LoadScene(int buildIndex) {
  for (auto& subsystem : subsystems_) subsystem->OnSceneUnloading(*active_);
  active_->DestroyAllNow();
  for (auto& subsystem : subsystems_) subsystem->OnSceneUnloaded();
  routines_.Compact();
  // Replaced before the builder runs, so code asking for the active scene during the build gets
  // the new one. The index must be valid here; callers check it.
  active_ = std::make_unique<Scene>(registry_[buildIndex].name, buildIndex);
  Scene& scene = *active_;
  scene.BeginBuild();
  registry_[buildIndex].builder(scene);
  scene.EndBuild();
  // A copy: listeners often remove themselves (or others) when told.
  auto listeners = sceneLoadedListeners_;
  // The live list is searched again before each call: if listener 1 removes listener 2, the copy
  // still holds 2 but it is not called. One added meanwhile waits for the next load.
  for (auto& [id, listener] : listeners) {
    bool stillRegistered = false;
    for (auto& [liveId, unused] : sceneLoadedListeners_) stillRegistered |= liveId == id;
    if (stillRegistered) listener(scene);
  }
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (&root.scene() == persistent_.get()) return;
  root.scene().MoveRootTo(root, *persistent_);
}

int Engine::AddSceneLoadedListener(SceneLoadedListener listener) {
  int id = nextListenerId_++;
  sceneLoadedListeners_.emplace_back(id, std::move(listener));
  return id;
}

void Engine::RemoveSceneLoadedListener(int id) {
  std::erase_if(sceneLoadedListeners_, [id](const auto& entry) { return entry.first == id; });
}

void Engine::AddSubsystem(std::unique_ptr<Subsystem> subsystem) {
  subsystems_.push_back(std::move(subsystem));
}

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& hook) {
  for (Scene* scene : loadedScenes()) scene->ForEachLiveComponent(hook);
}

void Engine::RunStarts() {
  for (Scene* scene : loadedScenes()) scene->RunStarts();
}

void Engine::FixedStep() {
  Time::fixedTime_ += Time::fixedDeltaTime_;
  Time::inFixedStep_ = true;
  ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
  for (auto& subsystem : subsystems_) subsystem->AfterFixedUpdate();
  Time::inFixedStep_ = false;
}

void Engine::FlushDestroyed() {
  bool any = true;
  // Repeats until a pass in which both scenes return false, because an OnDestroy hook may mark
  // more objects, even in the scene already flushed.
  while (any) {
    any = false;
    for (Scene* scene : loadedScenes()) any |= scene->FlushDestroyed();
  }
  routines_.Compact();
}

void Engine::RunFrame(double seconds, bool draw) {
  Time::frameCount_ += 1;
  Time::unscaledDeltaTime_ = seconds;
  Time::deltaTime_ = seconds * Time::timeScale_;
  Time::time_ += Time::deltaTime_;
  Time::realtime_ += seconds;

  for (auto& subsystem : subsystems_) subsystem->PollInput();
  RunStarts();

  accumulator_ += Time::deltaTime_;
  const double step = Time::fixedDeltaTime_;
  int steps = 0;
  while (accumulator_ + STEP_TOLERANCE >= step && steps < MAX_FIXED_STEPS_PER_FRAME) {
    FixedStep();
    accumulator_ -= step;
    ++steps;
  }
  // Drops whole steps beyond the cap but keeps the fraction. With a step of 0.02 and 0.25
  // accumulated, five steps leave 0.15, and the remainder kept is 0.01.
  if (accumulator_ + STEP_TOLERANCE >= step) accumulator_ = std::fmod(accumulator_, step);
  // The tolerance can let a step run slightly early, which leaves a tiny negative remainder.
  if (accumulator_ < 0.0) accumulator_ = 0.0;

  // Runs again for components created during the fixed steps, so their Start still comes before
  // their first Update.
  RunStarts();
  ForEachLiveComponent([](Component& c) { c.Update(); });
  routines_.ResumeFrameWaits();
  ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
  for (auto& subsystem : subsystems_) subsystem->AfterLateUpdate();
  if (draw)
    for (auto& subsystem : subsystems_) subsystem->Render();
  routines_.ResumeEndOfFrame();
  FlushDestroyed();
  if (pendingLoad_) {
    int index = *pendingLoad_;
    // Cleared before loading, so a request made while the new scene is being built survives until
    // the end of the next frame.
    pendingLoad_.reset();
    LoadScene(index);
  }
}

void Engine::RunFixedSteps(int steps) {
  RunStarts();
  for (int i = 0; i < steps; ++i) FixedStep();
  FlushDestroyed();
}

}  // namespace engine
