#include "engine/render/shown_copies.h"

#include <algorithm>

#include "engine/render/window.h"

namespace engine {

bool ShownCopies::Look::operator==(const Look& other) const {
  return flipX == other.flipX && tint.r == other.tint.r && tint.g == other.tint.g &&
         tint.b == other.tint.b && tint.a == other.tint.a && source.x == other.source.x &&
         source.y == other.source.y && source.w == other.source.w && source.h == other.source.h;
}

bool ShownCopies::Copy::Alive() const {
  return native && generation == Window::rendererGeneration();
}

void ShownCopies::Free(const Copy& copy) {
  if (copy.Alive()) SDL_DestroyTexture(copy.native);
}

ShownCopies::Copy* ShownCopies::Find(const Look& look, int width, int height) {
  auto it = std::find_if(copies_.begin(), copies_.end(), [&](const Copy& c) {
    return c.width == width && c.height == height && c.look == look;
  });
  return it == copies_.end() ? nullptr : &*it;
}

ShownCopies::Copy* ShownCopies::Ask(SDL_Renderer* renderer, const Look& look, int width, int height,
                                    long long frame) {
  // Copies left unused for a while (an old window size) are let go.
  std::erase_if(copies_, [&](const Copy& c) {
    if (c.lastFrame + UNUSED_FRAMES >= frame ||
        (c.width == width && c.height == height && c.look == look))
      return false;
    Free(c);
    return true;
  });
  Copy* found = Find(look, width, height);
  if (found && found->native && (!found->Alive() || found->owner != renderer)) {
    Free(*found);
    found->native = nullptr;
  }
  if (!found) {
    if (copies_.size() >= MAX) {
      auto oldest =
          std::min_element(copies_.begin(), copies_.end(),
                           [](const Copy& a, const Copy& b) { return a.lastFrame < b.lastFrame; });
      if (oldest->lastFrame >= frame) return nullptr;
      // The same pixels at another size: nothing composed from them goes stale.
      Free(*oldest);
      copies_.erase(oldest);
    }
    copies_.push_back({look, width, height, frame, frame});
    found = &copies_.back();
  } else if (found->lastFrame + UNUSED_FRAMES < frame) {
    found->askedSince = frame;
  }
  return found;
}

bool ShownCopies::Due(const Copy& copy, long long frame) const {
  // A picture asked for at yet another size or tint waits until it has been asked for so in a
  // few frames in a row: one that fades, or grows as the camera zooms, is better scaled as it is
  // drawn than copied at every size it passes, each copy held beside the last.
  return !copy.native &&
         (!madeAny_ || frame == firstMadeFrame_ || frame - copy.askedSince + 1 >= STEADY_FRAMES);
}

ShownCopies::Copy* ShownCopies::DropStandIns(const Look& look, int width, int height,
                                             long long frame) {
  std::erase_if(copies_, [&](const Copy& c) {
    if ((c.width == width && c.height == height && c.look == look) || !(c.look == look) ||
        c.lastFrame >= frame)
      return false;
    Free(c);
    return true;
  });
  return Find(look, width, height);
}

const ShownCopies::Copy* ShownCopies::Holding(const SDL_Texture* native) const {
  for (const Copy& c : copies_)
    if (native && c.native == native) return &c;
  return nullptr;
}

void ShownCopies::Made(Copy& copy, SDL_Renderer* renderer, long long frame) {
  if (!madeAny_) firstMadeFrame_ = frame;
  madeAny_ = true;
  copy.owner = renderer;
  copy.generation = Window::rendererGeneration();
}

ShownCopies::Copy* ShownCopies::StandIn(SDL_Renderer* renderer, const Look& look, long long frame) {
  Copy* best = nullptr;
  for (Copy& c : copies_)
    if (c.Alive() && c.owner == renderer && c.look == look &&
        (!best || c.lastFrame > best->lastFrame))
      best = &c;
  if (best) best->lastFrame = frame;
  return best;
}

void ShownCopies::Clear() {
  for (const Copy& c : copies_) Free(c);
  copies_.clear();
  madeAny_ = false;
}

}  // namespace engine
