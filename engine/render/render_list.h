#pragma once

#include <vector>

#include "engine/core/ref.h"

namespace engine {

class Renderer;
class Scene;

/// The enabled renderers of one scene (a scene extension), so a frame needs no walk over every
/// object to find what to draw.
class RenderList {
 public:
  /// Adds a renderer once; adding it again does nothing.
  void Add(Renderer& renderer);
  /// Takes a renderer out; absent ones are ignored.
  void Remove(Renderer& renderer);
  /// Calls `visit` for every live, enabled renderer that belongs to `owner`. Entries whose
  /// renderer has gone, or whose object moved to another scene (kept across a load), are dropped
  /// here; a moved one is handed to its new scene's list.
  template <typename Visit>
  void ForEach(Scene& owner, Visit&& visit) {
    Prune(owner);
    for (const Ref<Renderer>& entry : entries_) visit(*entry.Get());
  }
  /// Entries, stale ones included until the next visit.
  size_t size() const { return entries_.size(); }

 private:
  void Prune(Scene& owner);

  std::vector<Ref<Renderer>> entries_;
};

}  // namespace engine
