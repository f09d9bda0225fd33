/*
 * Reduces an ice sheet to three figures and puts the difference between two such measurements into
 * words. `Measure` reads the system, while `Lines` needs only the two sets of figures, so the
 * start can be kept and compared later. The shelf and grounding-line sentences first deal with ice
 * that is absent, then with changes too small to tell, and only then pick a direction and an
 * amount.
 */
#include "play/ice_recap.h"

#include <fmt/format.h>

#include <cmath>

#include "locale/locale.h"
#include "simulation/friendly_units.h"
#include "simulation/sheet_measures.h"

namespace glacium {

namespace {

/// Sea-level changes from this many millimetres on are written in metres.
constexpr float MM_IN_A_METRE = 1000.0f;

// Finds the grounded block that ends at the grounding line, then adds up the widths after it until
// a berg or a block that does not float. This relies on west-to-east order and on an exact float
// match, so `groundingLine` must be a block's own `eastWall`. With the line at 10, floating blocks
// 10 to 12 and 12 to 15 followed by a berg give 5.
float ShelfLength(const std::vector<IceBlock>& blocks, std::optional<float> groundingLine) {
  if (!groundingLine) return 0.0f;
  float length = 0.0f;
  bool onShelf = false;
  for (const IceBlock& block : blocks) {
    if (!onShelf) {
      onShelf = block.grounded && block.eastWall == *groundingLine;
      continue;
    }
    // Bergs and open water part the shelf from what drifts beyond it.
    if (!block.Floating() || block.isBerg) break;
    length += block.eastWall - block.westWall;
  }
  return length;
}

std::string Kilometres(float units) {
  return Locale::Decimals(fmt::format("{:.1f} km", std::fabs(FriendlyUnits::Km(units))));
}

// Drops the sign, since the caller's sentence tells the direction: 340 and -340 mm both give "340
// mm", and 1500 mm becomes 1.5 m.
std::string SeaAmount(float units) {
  const float mm = std::fabs(FriendlyUnits::Mm(units));
  if (mm < MM_IN_A_METRE) return fmt::format("{} mm", std::lround(mm));
  return Locale::Decimals(fmt::format("{:.1f} m", mm / MM_IN_A_METRE));
}

}  // namespace

IceRecap::Figures IceRecap::Measure(const GlaciumSystem& system) {
  Figures figures;
  figures.groundingLineX = SheetMeasures::GroundingLineX(system.iceBlocks);
  figures.shelfLength = ShelfLength(system.iceBlocks, figures.groundingLineX);
  figures.volumeAboveFloatation =
      SheetMeasures::VolumeAboveFloatation(system.iceBlocks, HeightLookup(system.bedrockCurve));
  return figures;
}

std::vector<std::string> IceRecap::Lines(const Figures& start, const Figures& end) {
  std::vector<std::string> lines;
  if (std::optional<std::string> shelf = ShelfLine(start, end)) lines.push_back(*shelf);
  if (std::optional<std::string> line = GroundingLineLine(start, end)) lines.push_back(*line);
  lines.push_back(SeaLine(start, end));
  return lines;
}

std::optional<std::string> IceRecap::ShelfLine(const Figures& start, const Figures& end) {
  // A shelf at just one end still gets a line: from 0 to 2 km reads as grown by 2 km.
  if (start.shelfLength <= 0.0f && end.shelfLength <= 0.0f) return std::nullopt;
  const float change = end.shelfLength - start.shelfLength;
  if (std::fabs(FriendlyUnits::Km(change)) < STEADY_KM) return Locale::Text("recap.shelfSteady");
  return Locale::Format(change > 0.0f ? "recap.shelfGrew" : "recap.shelfShrank",
                        Kilometres(change));
}

std::optional<std::string> IceRecap::GroundingLineLine(const Figures& start, const Figures& end) {
  if (!start.groundingLineX && !end.groundingLineX) return std::nullopt;
  // Past the first test at most one side is missing, so these two returns also make the
  // dereferences below valid.
  if (!end.groundingLineX) return Locale::Text("recap.leftTheSea");
  if (!start.groundingLineX) return Locale::Text("recap.reachedTheSea");
  const float change = *end.groundingLineX - *start.groundingLineX;
  if (std::fabs(FriendlyUnits::Km(change)) < STEADY_KM) return Locale::Text("recap.lineSteady");
  return Locale::Format(change > 0.0f ? "recap.lineSeaward" : "recap.lineLandward",
                        Kilometres(change));
}

std::string IceRecap::SeaLine(const Figures& start, const Figures& end) {
  // The start goes in first; a positive result is told as a rise.
  const float change =
      SheetMeasures::SeaLevelChange(start.volumeAboveFloatation, end.volumeAboveFloatation);
  if (std::fabs(FriendlyUnits::Mm(change)) < STEADY_MM) return Locale::Text("recap.seaSteady");
  return Locale::Format(change > 0.0f ? "recap.seaRose" : "recap.seaFell", SeaAmount(change));
}

}  // namespace glacium
