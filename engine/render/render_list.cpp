/*
 * Keeps one scene's renderer entries unique and current. Add and Remove compare by address, while
 * Prune drops dead or disabled entries and passes moved ones to their new scene's list.
 */
#include "engine/render/render_list.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/renderer.h"

namespace engine {

void RenderList::Add(Renderer& renderer) {
  for (const Ref<Renderer>& entry : entries_)
    if (entry.Get() == &renderer) return;
  entries_.emplace_back(&renderer);
}

void RenderList::Remove(Renderer& renderer) {
  std::erase_if(entries_, [&](const Ref<Renderer>& entry) { return entry.Get() == &renderer; });
}

void RenderList::Prune(Scene& owner) {
  std::erase_if(entries_, [&](const Ref<Renderer>& entry) {
    Renderer* renderer = entry.Get();
    if (!renderer || !renderer->isActiveAndEnabled()) return true;
    Scene& home = renderer->gameObject().scene();
    if (&home == &owner) return false;
    // This adds to another list's vector, so the erase running over this one is undisturbed.
    home.Extension<RenderList>().Add(*renderer);
    return true;
  });
}

}  // namespace engine
