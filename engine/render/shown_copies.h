#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/picture_opacity.h"

namespace engine {

/// The renderer's copies of one picture, each made for one size, part, mirroring and tint, kept
/// while they are drawn: copies unused for a few frames are let go, and at most `MAX` are held,
/// the least recently drawn going first. Copies are made at once for the looks asked for in the
/// frame the picture is first shown in (a panel behind buttons of several widths), later ones
/// only once asked for over `STEADY_FRAMES` frames in a row. Who makes a copy and from
/// what is the owner's business; this keeps the entries and frees the copies it lets go.
class ShownCopies {
 public:
  /// What a copy shows: a part of the picture, mirrored or not, tinted.
  struct Look {
    SDL_Rect source;
    bool flipX;
    SDL_Color tint;
    bool operator==(const Look& other) const;
  };
  struct Copy {
    Look look;
    int width, height;
    long long lastFrame;
    long long askedSince;  // since when it has been asked for with no longer gaps than unused
    SDL_Texture* native = nullptr;
    SDL_Renderer* owner = nullptr;
    unsigned generation = 0;
    /// Where the copy is solid or clear, sorted as it was made (software renderer only).
    std::shared_ptr<const PictureOpacity> opacity{};
    /// Made, and for the renderer that is still the window's.
    bool Alive() const;
  };

  static constexpr std::size_t MAX = 8;
  static constexpr long long UNUSED_FRAMES = 2;
  static constexpr long long STEADY_FRAMES = 8;

  ShownCopies() = default;
  ~ShownCopies() { Clear(); }
  ShownCopies(const ShownCopies&) = delete;
  ShownCopies& operator=(const ShownCopies&) = delete;

  bool empty() const { return copies_.empty(); }
  std::size_t size() const { return copies_.size(); }

  /// The entry for `look` at `width` x `height`, asked for in `frame` by `renderer`: copies left
  /// unused go first, a copy made for another renderer is dropped, and a new entry is added
  /// (pushing out the least recently drawn when full). Null when every held copy is drawn in
  /// this frame, so this one is drawn the slow way.
  Copy* Ask(SDL_Renderer* renderer, const Look& look, int width, int height, long long frame);
  /// Whether `copy`, still unmade, is to be made in `frame`.
  bool Due(const Copy& copy, long long frame) const;
  /// Before a new copy is made for `look` at that size: the copies of the same look at other
  /// sizes that stood in while the size changed, and that nothing drew in `frame`, go. Returns
  /// the entry again, as the entries may have moved.
  Copy* DropStandIns(const Look& look, int width, int height, long long frame);
  /// Records that a copy was made (or tried) for `copy` by `renderer` in `frame`.
  void Made(Copy& copy, SDL_Renderer* renderer, long long frame);
  /// The most recently drawn live copy of `look` at any size for `renderer`, marked drawn in
  /// `frame`; null if none.
  Copy* StandIn(SDL_Renderer* renderer, const Look& look, long long frame);
  /// The entry whose copy is `native`, or null.
  const Copy* Holding(const SDL_Texture* native) const;
  /// Frees every copy and forgets that any was made.
  void Clear();

 private:
  static void Free(const Copy& copy);
  Copy* Find(const Look& look, int width, int height);

  std::vector<Copy> copies_;
  bool madeAny_ = false;
  long long firstMadeFrame_ = -1;
};

}  // namespace engine
