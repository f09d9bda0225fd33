#pragma once

#include <utility>
#include <vector>

#include "engine/core/vector2.h"
#include "engine/ui/graphic.h"

namespace glacium {

/// Thin lines from name cards to what they name, drawn under the cards.
class LeaderLines : public engine::Graphic {
 public:
  /// A line from a card's edge to its feature, in screen pixels.
  using Line = std::pair<engine::Vector2, engine::Vector2>;

  LeaderLines() : engine::Graphic(engine::Color(0.12f, 0.16f, 0.26f, 0.9f)) {}
  /// The lines drawn from now on.
  void SetLines(std::vector<Line> lines) { lines_ = std::move(lines); }
  const std::vector<Line>& Lines() const { return lines_; }
  void Draw(engine::UiPainter& painter, float alpha) override;

 private:
  std::vector<Line> lines_;
};

}  // namespace glacium
