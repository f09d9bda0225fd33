/*
 * Place builds a grid of offsets around the wanted rectangle, sorts them by distance and returns
 * the first that Free accepts. Free uses Overlap against the taken rectangles, so a caller must
 * add each placed card to that list before placing the next.
 */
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
  // Strict comparisons let cards touch edge to edge without counting as overlapping.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::optional<engine::Rect> LabelLayout::Place(const engine::Rect& wanted,
                                               const std::vector<engine::Rect>& taken,
                                               const engine::Rect& screen) {
  const float up = 0.5f * wanted.height;
  const float side = 0.25f * wanted.width;
  // Every move within the steps, nearest first, so a card goes no further than it must.
  std::vector<engine::Vector2> moves;
  // Both loops include 0, so the wanted place is itself a candidate and sorts first.
  for (int i = -MAX_STEPS; i <= MAX_STEPS; ++i) {
    for (int j = -MAX_STEPS; j <= MAX_STEPS; ++j) moves.push_back({side * float(i), up * float(j)});
  }
  // For a 100 x 40 card the vertical step of 20 is tried before the sideways step of 25. Stability
  // settles ties: smaller x first, then smaller y.
  std::stable_sort(moves.begin(), moves.end(), [](engine::Vector2 a, engine::Vector2 b) {
    return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y;
  });
  for (engine::Vector2 move : moves) {
    engine::Rect card{wanted.x + move.x, wanted.y + move.y, wanted.width, wanted.height};
    if (Free(card, taken, screen)) return card;
  }
  return std::nullopt;
}

engine::Vector2 LabelLayout::EdgePoint(const engine::Rect& card, engine::Vector2 target) {
  // A target inside the card comes back unchanged.
  return {std::clamp(target.x, card.x, card.x + card.width),
          std::clamp(target.y, card.y, card.y + card.height)};
}

}  // namespace glacium
