#include "presentation/science_labels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "presentation/sheet_front_view.h"
#include "simulation/sheet_measures.h"

namespace glacium {

namespace {

// Cards stand this far above (or below, for the bed) what they name, in world units.
constexpr float ABOVE = 2.0f;
constexpr float BELOW = 2.0f;
// Shortest stretch of floating ice that is named a shelf.
constexpr float MIN_SHELF = 3.0f;

float SurfaceAt(const std::vector<IceBlock>& blocks, float x) {
  auto reading = SheetMeasures::Probe(blocks, x);
  return reading ? reading->surface : 0.0f;
}

}  // namespace

bool ScienceLabels::Shown() const {
  return labelsOn_ && offered && offered();
}

void ScienceLabels::LateUpdate() {
  const bool shown = Shown() && system && camera;
  if (marker) marker->gameObject().SetActive(shown);
  for (int name = 0; name < NAME_COUNT; ++name) {
    if (!cards[name]) continue;
    if (shown) {
      Place(Name(name));
    } else {
      cards[name]->SetActive(false);
    }
  }
}

bool ScienceLabels::Anchor(Name name, engine::Vector3& world) const {
  const std::vector<IceBlock>& blocks = system->iceBlocks;
  if (blocks.empty()) return false;
  const std::size_t front = SheetFrontView::CalvingFront(blocks);
  const float frontX = front > 0 ? blocks[front - 1].eastWall : 0.0f;
  std::optional<float> line = marker ? marker->ShownX() : std::nullopt;
  const float landEnd = line ? *line : frontX;
  switch (name) {
    case ICE_SHEET: {
      float x = 0.5f * landEnd;
      world = {x, SurfaceAt(blocks, x) + ABOVE, 0};
      return landEnd > 0.0f;
    }
    case ICE_SHELF:
      // In the water under the shelf, clear of the marker's flag above it.
      world = {0.5f * (landEnd + frontX), -BELOW, 0};
      return line && frontX - *line > MIN_SHELF;
    case GROUNDING_LINE:
      // Under the foot of the marker's pole, in the rock where the ice lifts off it.
      world = {*line, system->Bedrock(*line) - 1.75f * BELOW, 0};
      return line.has_value();
    case ICEBERG:
      return NearestBerg(blocks, front, world);
    case SEA_LEVEL: {
      // At the right of the view, just above the water line.
      engine::Vector3 edge = camera->ViewportToWorldPoint({0.88f, 0.5f, 0.0f});
      world = {edge.x, 0.6f, 0};
      return true;
    }
    case BEDROCK: {
      // Low at the left of the view, under the grounding line's card; only where that is rock.
      world = camera->ViewportToWorldPoint({0.1f, 0.24f, 0.0f});
      world.z = 0.0f;
      return world.y < system->Bedrock(world.x) - 1.0f;
    }
    case NAME_COUNT:
      break;
  }
  return false;
}

bool ScienceLabels::NearestBerg(const std::vector<IceBlock>& blocks, std::size_t front,
                                engine::Vector3& world) const {
  // The berg nearest the middle of the view, so the card is not lost at an edge.
  const float middle = camera->ViewportToWorldPoint({0.6f, 0.5f, 0.0f}).x;
  bool found = false;
  for (std::size_t i = front; i < blocks.size(); ++i) {
    const IceBlock& block = blocks[i];
    if (!block.isBerg || block.thickness <= 0.0f || block.grounded) continue;
    if (!found || std::fabs(block.center - middle) < std::fabs(world.x - middle)) {
      world = {block.center, ABOVE, 0};
      found = true;
    }
  }
  return found;
}

void ScienceLabels::Place(Name name) {
  engine::GameObject& card = *cards[name];
  engine::Vector3 world;
  if (!Anchor(name, world)) {
    card.SetActive(false);
    return;
  }
  engine::Vector3 view = camera->ScreenToViewportPoint(camera->WorldToScreenPoint(world));
  const bool onScreen = view.x > 0.03f && view.x < 0.97f && view.y > 0.03f && view.y < 0.97f;
  card.SetActive(onScreen);
  if (!onScreen) return;
  if (auto* rect = card.GetComponent<engine::RectTransform>()) rect->SetAnchors({view.x, view.y});
}

}  // namespace glacium
