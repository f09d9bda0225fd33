#pragma once

#include <optional>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/ui/rect.h"

namespace glacium {

/// Finds room for a name card near what it names: the wanted place if it is free, else the
/// nearest free place a few steps from it. Free means inside the screen and
/// clear of every rectangle already taken (panels, value tabs, cards placed before).
class LabelLayout {
 public:
  /// Steps tried in each direction before a card gives up and hides.
  static constexpr int MAX_STEPS = 6;

  /// Whether `a` and `b` share more than an edge.
  static bool Overlap(const engine::Rect& a, const engine::Rect& b);
  /// The free rectangle of `wanted`'s size nearest `wanted`, `wanted` itself when free, moving by
  /// steps of half the card's height up or down and a quarter of its width sideways; none when
  /// no place within `MAX_STEPS` steps each way is free.
  static std::optional<engine::Rect> Place(const engine::Rect& wanted,
                                           const std::vector<engine::Rect>& taken,
                                           const engine::Rect& screen);
  /// The point of `card`'s edge nearest `target`, where a leader line to `target` starts.
  static engine::Vector2 EdgePoint(const engine::Rect& card, engine::Vector2 target);
};

}  // namespace glacium
