#include "presentation/leader_lines.h"

#include "engine/ui/ui_painter.h"

namespace glacium {

namespace {

// Stroke and end dot in reference pixels of the canvas.
constexpr float WIDTH = 3.0f;
constexpr float DOT = 10.0f;

}  // namespace

void LeaderLines::Draw(engine::UiPainter& painter, float alpha) {
  const engine::Color color = TintedColor(alpha);
  const float s = painter.scale();
  for (const Line& line : lines_) {
    painter.DrawLine(line.first, line.second, color, WIDTH * s);
    // A dot on the feature, so the line is seen to end on it.
    painter.DrawLine({line.second.x - 0.5f * DOT * s, line.second.y},
                     {line.second.x + 0.5f * DOT * s, line.second.y}, color, DOT * s);
  }
}

}  // namespace glacium
