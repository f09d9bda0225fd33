#include "presentation/label_layout.h"

#include <algorithm>

namespace glacium {

namespace {

bool Free(const engine::Rect& card, const std::vector<engine::Rect>& taken,
          const engine::Rect& screen) {
  const bool inside = card.x >= screen.x && card.y >= screen.y &&
                      card.x + card.width <= screen.x + screen.width &&
                      card.y + card.height <= screen.y + screen.height;
  if (!inside) return false;
  return std::none_of(taken.begin(), taken.end(),
                      [&](const engine::Rect& other) { return LabelLayout::Overlap(card, other); });
}

}  // namespace

bool LabelLayout::Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::optional<engine::Rect> LabelLayout::Place(const engine::Rect& wanted,
                                               const std::vector<engine::Rect>& taken,
                                               const engine::Rect& screen) {
  const float up = 0.5f * wanted.height;
  const float side = 0.25f * wanted.width;
  // Nearest first: one step up, one down, one to each side, then two steps, and so on.
  for (int step = 0; step <= MAX_STEPS; ++step) {
    const float dy = up * float(step);
    const float dx = side * float(step);
    const engine::Vector2 moves[] = {{0, dy},  {0, -dy},  {dx, 0},   {-dx, 0},
                                     {dx, dy}, {-dx, dy}, {dx, -dy}, {-dx, -dy}};
    for (engine::Vector2 move : moves) {
      engine::Rect card{wanted.x + move.x, wanted.y + move.y, wanted.width, wanted.height};
      if (Free(card, taken, screen)) return card;
    }
  }
  return std::nullopt;
}

engine::Vector2 LabelLayout::EdgePoint(const engine::Rect& card, engine::Vector2 target) {
  return {std::clamp(target.x, card.x, card.x + card.width),
          std::clamp(target.y, card.y, card.y + card.height)};
}

}  // namespace glacium
