/*
 * Keeps a running total of row heights for each window shape, turns it into the place of the next
 * row, and resizes the panel's rect so that it fits the rows handed out so far.
 */
#include "scenes/menu_column.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace glacium {

MenuColumn* MenuColumn::On(engine::GameObject& panel, float inset, const MenuWidgets::Place& place,
                           std::optional<MenuWidgets::Place> portrait) {
  auto* column = panel.AddComponent<MenuColumn>();
  column->inset_ = inset;
  column->place_ = place;
  column->portrait_ = portrait;
  column->Fit();
  return column;
}

// Both totals must advance before `Fit` reads them.
MenuColumn::Slot MenuColumn::Next(float height, float portraitHeight) {
  Slot slot{RowPlace(used_, height), RowPlace(portraitUsed_, portraitHeight)};
  Fit();
  return slot;
}

// Advances `used`, which counts rows and gaps but not the edges. With rows of 100 and 80 the tops
// are 48 and 166, `used` ends at 198, and the panel is 198 + 96 = 294 tall.
MenuWidgets::Place MenuColumn::RowPlace(float& used, float height) const {
  float top = EDGE + used + (used > 0.0f ? GAP : 0.0f);
  used = top - EDGE + height;
  return {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -top}, {-2.0f * inset_, height}, {0.5f, 1.0f}};
}

float MenuColumn::height() const {
  return used_ + 2.0f * EDGE;
}

float MenuColumn::portraitHeight() const {
  return portraitUsed_ + 2.0f * EDGE;
}

void MenuColumn::Fit() {
  place_.size.y = height();
  if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) {
    rect->SetSizeDelta(place_.size);
    rect->SetAnchorMin(place_.anchorMin);
    rect->SetAnchorMax(place_.anchorMax);
    rect->SetPivot(place_.pivot);
    rect->SetAnchoredPosition(place_.position);
  }
  if (portrait_) {
    portrait_->size.y = portraitHeight();
    MenuWidgets::PortraitPlace(gameObject(), *portrait_);
  }
}

}  // namespace glacium
