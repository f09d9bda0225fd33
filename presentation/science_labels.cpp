#include "presentation/science_labels.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "presentation/label_layout.h"
#include "presentation/sheet_front_view.h"
#include "simulation/sheet_measures.h"

namespace glacium {

namespace {

// Shortest stretch of floating ice that is named a shelf.
constexpr float MIN_SHELF = 3.0f;
// A card stands this many of its own heights from what it names, so its line is seen.
constexpr float GAP = 0.9f;
// Half the side of the square around a named point that its own card keeps clear, in pixels.
constexpr float POINT = 10.0f;
// Cards keep this share of the screen's height clear of its edges.
constexpr float EDGE = 0.01f;
// The order cards are placed in: the flag's name first, so it gets the place nearest the flag.
constexpr std::array<ScienceLabels::Name, ScienceLabels::NAME_COUNT> ORDER{
    ScienceLabels::GROUNDING_LINE, ScienceLabels::ICE_SHELF, ScienceLabels::ICE_SHEET,
    ScienceLabels::ICEBERG,        ScienceLabels::SEA_LEVEL, ScienceLabels::BEDROCK};

std::optional<SheetMeasures::ProbeReading> At(const std::vector<IceBlock>& blocks, float x) {
  return SheetMeasures::Probe(blocks, x);
}

}  // namespace

void ScienceLabels::Start() {
  labelsOn_ = offered && offered();
  if (toggle) toggle->SetIsOnWithoutNotify(labelsOn_);
}

void ScienceLabels::LateUpdate() {
  const bool shown = Shown() && system && camera;
  if (marker) marker->gameObject().SetActive(shown);
  if (!shown) {
    HideAll();
    return;
  }
  panels_ = PanelRects();
  std::vector<engine::Rect> taken = panels_;
  if (std::optional<engine::Rect> flag = FlagRect()) taken.push_back(*flag);
  std::vector<LeaderLines::Line> lines;
  for (Name name : ORDER) {
    if (cards[name]) Place(name, taken, lines);
  }
  if (leaders) {
    leaders->gameObject().SetActive(true);
    leaders->SetLines(std::move(lines));
  }
}

void ScienceLabels::HideAll() {
  for (const engine::Ref<engine::GameObject>& card : cards) {
    if (card) card->SetActive(false);
  }
  if (leaders) leaders->gameObject().SetActive(false);
}

std::vector<engine::Rect> ScienceLabels::PanelRects() const {
  std::vector<engine::Rect> rects;
  for (const engine::Ref<engine::RectTransform>& panel : panels) {
    if (panel && panel->gameObject().activeInHierarchy()) rects.push_back(panel->screenRect());
  }
  if (messages && messages->activeInHierarchy()) {
    for (engine::Transform* child : messages->transform().children()) {
      auto* rect = child->gameObject().GetComponent<engine::RectTransform>();
      if (rect && child->gameObject().activeInHierarchy()) rects.push_back(rect->screenRect());
    }
  }
  return rects;
}

std::optional<engine::Rect> ScienceLabels::FlagRect() const {
  // The marker's flag and pole, so no name hides the flag it explains.
  std::optional<float> line = marker ? marker->ShownX() : std::nullopt;
  if (!line) return std::nullopt;
  engine::Vector3 low = camera->WorldToScreenPoint({*line, system->Bedrock(*line), 0});
  engine::Vector3 high =
      camera->WorldToScreenPoint({*line + GroundingLineMarker::FLAG_LENGTH, marker->TopY(), 0});
  return engine::Rect{std::min(low.x, high.x) - 4.0f, std::min(low.y, high.y),
                      std::fabs(high.x - low.x) + 8.0f, std::fabs(high.y - low.y)};
}

std::optional<ScienceLabels::Feature> ScienceLabels::Find(Name name) const {
  const std::vector<IceBlock>& blocks = system->iceBlocks;
  if (blocks.empty()) return std::nullopt;
  const std::size_t front = SheetFrontView::CalvingFront(blocks);
  const float frontX = front > 0 ? blocks[front - 1].eastWall : 0.0f;
  std::optional<float> line = marker ? marker->ShownX() : std::nullopt;
  const float landEnd = line ? *line : frontX;
  switch (name) {
    case ICE_SHEET: {
      if (landEnd <= 0.0f) return std::nullopt;
      const float x = 0.5f * landEnd;
      auto reading = At(blocks, x);
      return Feature{{x, reading ? reading->surface : 0.0f, 0}, false};
    }
    case ICE_SHELF: {
      // The shelf's underside, named from the water below it, clear of the flag above.
      if (!line || frontX - *line <= MIN_SHELF) return std::nullopt;
      const float x = 0.5f * (*line + frontX);
      auto reading = At(blocks, x);
      if (!reading) return std::nullopt;
      return Feature{{x, reading->surface - reading->thickness, 0}, true};
    }
    case GROUNDING_LINE:
      // The foot of the marker's pole, where the ice lifts off the rock.
      if (!line) return std::nullopt;
      return Feature{{*line, system->Bedrock(*line), 0}, true};
    case ICEBERG:
      return NearestBerg(blocks, front);
    case SEA_LEVEL: {
      // The water line at the right of the view.
      engine::Vector3 edge = camera->ViewportToWorldPoint({0.88f, 0.5f, 0.0f});
      return Feature{{edge.x, 0.0f, 0}, false};
    }
    case BEDROCK: {
      // The rock's surface at the left of the view, where it is under the sea or the ice.
      engine::Vector3 left = camera->ViewportToWorldPoint({0.12f, 0.5f, 0.0f});
      return Feature{{left.x, system->Bedrock(left.x), 0}, true};
    }
    case NAME_COUNT:
      break;
  }
  return std::nullopt;
}

std::optional<ScienceLabels::Feature> ScienceLabels::NearestBerg(
    const std::vector<IceBlock>& blocks, std::size_t front) const {
  // The berg nearest the middle of the view, so the card is not lost at an edge.
  const float middle = camera->ViewportToWorldPoint({0.6f, 0.5f, 0.0f}).x;
  std::optional<Feature> found;
  for (std::size_t i = front; i < blocks.size(); ++i) {
    const IceBlock& block = blocks[i];
    if (!block.isBerg || block.thickness <= 0.0f || block.grounded) continue;
    if (!found || std::fabs(block.center - middle) < std::fabs(found->world.x - middle)) {
      found =
          Feature{{block.center, block.thickness * (1.0f - GlaciumSystem::FLOAT_RATIO), 0}, false};
    }
  }
  return found;
}

void ScienceLabels::Place(Name name, std::vector<engine::Rect>& taken,
                          std::vector<LeaderLines::Line>& lines) {
  engine::GameObject& card = *cards[name];
  auto* rect = card.GetComponent<engine::RectTransform>();
  std::optional<Feature> feature = Find(name);
  const float width = float(camera->pixelWidth());
  const float height = float(camera->pixelHeight());
  const engine::Rect screen{0.0f, EDGE * height, width, (1.0f - 2.0f * EDGE) * height};
  engine::Vector3 at = feature ? camera->WorldToScreenPoint(feature->world) : engine::Vector3{};
  // A part hidden under a panel is not named: the line would point at nothing seen.
  const bool covered = std::any_of(panels_.begin(), panels_.end(), [&](const engine::Rect& panel) {
    return panel.Contains({at.x, at.y});
  });
  if (!rect || !feature || covered || !screen.Contains({at.x, at.y})) {
    card.SetActive(false);
    return;
  }
  const engine::Rect size = rect->screenRect();
  const float lift = (GAP + 0.5f) * size.height;
  const float centreY = feature->below ? at.y - lift : at.y + lift;
  const engine::Rect wanted{at.x - 0.5f * size.width, centreY - 0.5f * size.height, size.width,
                            size.height};
  // Nor does a card hide the very point it names.
  std::vector<engine::Rect> clear = taken;
  clear.push_back({at.x - POINT, at.y - POINT, 2.0f * POINT, 2.0f * POINT});
  std::optional<engine::Rect> placed = LabelLayout::Place(wanted, clear, screen);
  card.SetActive(placed.has_value());
  if (!placed) return;
  taken.push_back(*placed);
  const engine::Vector2 centre = placed->center();
  rect->SetAnchors({centre.x / width, centre.y / height});
  lines.push_back({LabelLayout::EdgePoint(*placed, {at.x, at.y}), {at.x, at.y}});
}

}  // namespace glacium
