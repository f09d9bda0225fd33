/*
 * Assembles UI widgets from game objects: `Node` makes an object with a rect, and the other
 * builders add an image, text, slider, toggle or button to it. Composite widgets name their
 * children after themselves with suffixes such as " Icon" and " Label", and `PortraitButton` later
 * finds a button's parts by those names. Portrait places are set separately, on objects that are
 * already built.
 */
#include "scenes/menu_widgets.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/art_library.h"
#include "engine/ui/rect_transform.h"

namespace glacium {

namespace {

// Icons and panels are drawn at about twice their usual screen size, so they stay sharp on
// large screens.
constexpr float ART_PIXELS_PER_UNIT = 256.0f;
constexpr const char* PANEL_ART = "art/button_panel.svg";
constexpr engine::Color INK{0.11f, 0.21f, 0.34f};
constexpr engine::Color SHEET{0.93f, 0.97f, 1.0f};

// Converts reference units to art units at 100 to one, so 100 reference units become 256 pixels.
// `size` has to be a real width and height; a stretched place holds zero or negative values there.
std::shared_ptr<engine::Sprite> Art(const std::string& path, engine::Vector2 size) {
  return engine::ArtLibrary::LoadSprite(path, {size.x / 100.0f, size.y / 100.0f},
                                        ART_PIXELS_PER_UNIT);
}

/// A panel button's icon and label for a button of `size`.
struct ButtonParts {
  MenuWidgets::Place icon, label;
};

// Works from the button's height alone, as the label stretches with the width W. For a height of
// 110 the icon is 77 square and the text starts at 24 + 77 + 12 = 113. The label is then W - 137
// wide and shifted right by 44.5, which puts its edges at 113 and W - 24.
ButtonParts PartsFor(engine::Vector2 size, bool icon) {
  float iconSide = size.y * 0.7f;
  float textLeft = 24.0f;
  ButtonParts parts;
  if (icon) {
    parts.icon =
        MenuWidgets::Place::At({0.0f, 0.5f}, {24.0f + iconSide * 0.5f, 4.0f}, {iconSide, iconSide});
    textLeft += iconSide + 12.0f;
  }
  // The label fills what the icon leaves, clear of the rim on the right as on the left and a
  // little above the panel's shadow.
  parts.label = {
      {0.0f, 0.0f}, {1.0f, 1.0f}, {(textLeft - 24.0f) * 0.5f, 4.0f}, {-textLeft - 24.0f, -16.0f}};
  return parts;
}

}  // namespace

// The widget builders here start from this call, directly or through another builder. A null
// `parent` skips the parenting step.
engine::GameObject* MenuWidgets::Node(engine::Scene& scene, engine::GameObject* parent,
                                      const std::string& name, const Place& place) {
  engine::GameObject* object = scene.CreateGameObject(name);
  if (parent) object->transform().SetParent(&parent->transform());
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(place.anchorMin);
  rect->SetAnchorMax(place.anchorMax);
  rect->SetPivot(place.pivot);
  rect->SetAnchoredPosition(place.position);
  rect->SetSizeDelta(place.size);
  return object;
}

// Does nothing for an object without a RectTransform. The pivot is passed third, while `Place`
// keeps it last, so the fields are listed one by one.
void MenuWidgets::PortraitPlace(engine::GameObject& object, const Place& place) {
  if (auto* rect = object.GetComponent<engine::RectTransform>())
    rect->SetPortraitPlacement(
        {place.anchorMin, place.anchorMax, place.pivot, place.position, place.size});
}

engine::Text* MenuWidgets::Label(engine::Scene& scene, engine::GameObject* parent,
                                 const std::string& name, const std::string& text, int fontSize,
                                 const Place& place, engine::TextAlignment alignment) {
  auto* label = Node(scene, parent, name, place)->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetBold(true);
  label->SetAlignment(alignment);
  label->SetColor(INK);
  // Otherwise the text, lying over its button, could take the pointer in the button's place.
  label->SetRaycastTarget(false);
  return label;
}

engine::Image* MenuWidgets::Picture(engine::Scene& scene, engine::GameObject* parent,
                                    const std::string& name, const std::string& art,
                                    const Place& place) {
  auto* image = Node(scene, parent, name, place)->AddComponent<engine::Image>();
  image->SetSprite(Art(art, place.size));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

// Asks for a sprite of 1 by 1 units at `pixels` per unit, so the size of `place` has no part in
// how finely the art is drawn. With an empty `art` the image component is still there for a sprite
// to be set later.
engine::Image* MenuWidgets::Picture(engine::Scene& scene, engine::GameObject* parent,
                                    const std::string& name, const std::string& art,
                                    const Place& place, float pixels) {
  auto* image = Node(scene, parent, name, place)->AddComponent<engine::Image>();
  if (!art.empty()) image->SetSprite(engine::ArtLibrary::LoadSprite(art, {1.0f, 1.0f}, pixels));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::GameObject* MenuWidgets::Panel(engine::Scene& scene, engine::GameObject* parent,
                                       const std::string& name, const Place& place) {
  engine::GameObject* panel = Node(scene, parent, name, place);
  // The art is drawn for 512 by 256 reference units, about 1311 by 655 pixels, whatever the size
  // of `place`.
  panel->AddComponent<engine::Image>()->SetSprite(Art(PANEL_ART, {512.0f, 256.0f}));
  return panel;
}

engine::GameObject* MenuWidgets::Sheet(engine::Scene& scene, engine::GameObject* parent,
                                       const std::string& name, const Place& place) {
  engine::GameObject* sheet = Node(scene, parent, name, place);
  sheet->AddComponent<engine::Image>()->SetColor(SHEET);
  return sheet;
}

engine::GameObject* MenuWidgets::Panel(engine::Scene& scene, engine::GameObject* parent,
                                       const std::string& name, const Place& place, float pixels) {
  engine::GameObject* panel = Node(scene, parent, name, place);
  // Two units by one at `pixels` per unit: 480 gives 960 by 480 pixels.
  panel->AddComponent<engine::Image>()->SetSprite(
      engine::ArtLibrary::LoadSprite(PANEL_ART, {2.0f, 1.0f}, pixels));
  return panel;
}

engine::Slider* MenuWidgets::Slider(engine::Scene& scene, engine::GameObject* parent,
                                    const std::string& name, const Place& place, float minValue,
                                    float maxValue) {
  auto* slider = Node(scene, parent, name, place)->AddComponent<engine::Slider>();
  slider->SetMinValue(minValue);
  slider->SetMaxValue(maxValue);
  // Set after the range, so the start value lies inside it, and without a change notice.
  slider->SetValueWithoutNotify(minValue);
  return slider;
}

engine::Toggle* MenuWidgets::Switch(engine::Scene& scene, engine::GameObject* parent,
                                    const std::string& name, const std::string& words, int fontSize,
                                    const Place& place, const Place& portrait) {
  // The row carries both places and the toggle follows it through its anchors, so moving the whole
  // switch means moving the row, the parent of the returned toggle.
  engine::GameObject* row = Node(scene, parent, name + " Row", place);
  PortraitPlace(*row, portrait);
  // The box is as tall as the toggle: a toggle of one box's height across the row keeps it
  // small while the words beside it take the whole row, however tall.
  auto* toggle = Node(scene, row, name, {{0.0f, 0.5f}, {1.0f, 0.5f}, {}, {0.0f, BOX}})
                     ->AddComponent<engine::Toggle>();
  // Keeps `textLeft` units free at the left and reaches the row's right edge: the width shrinks by
  // `textLeft` and the centre moves by half of that. The landscape label starts at 120 units, the
  // portrait one at 264.
  auto beside = [](float textLeft) -> Place {
    return {{0.0f, 0.0f}, {1.0f, 1.0f}, {textLeft * 0.5f, 0.0f}, {-textLeft, 0.0f}};
  };
  engine::Text* label = Label(scene, row, name + " Label", words, fontSize, beside(BOX + 40.0f),
                              engine::TextAlignment::MIDDLE_LEFT);
  // On a phone the box grows to a fingertip's size, which is about three boxes there.
  PortraitPlace(label->gameObject(), beside(3.0f * BOX + 24.0f));
  return toggle;
}

// Works for a button that still has the name `PanelButton` gave it, since its parts are looked up
// by that name.
void MenuWidgets::PortraitButton(engine::Button& button, const Place& place) {
  engine::GameObject& object = button.gameObject();
  PortraitPlace(object, place);
  const std::string& name = object.name();
  engine::GameObject* icon = nullptr;
  // The icon has to come before the label among the children: the label's place depends on whether
  // an icon has been found by then.
  for (engine::Transform* child : object.transform().children()) {
    if (child->gameObject().name() == name + " Icon") icon = &child->gameObject();
    if (child->gameObject().name() == name + " Label")
      PortraitPlace(child->gameObject(), PartsFor(place.size, icon != nullptr).label);
  }
  if (icon) PortraitPlace(*icon, PartsFor(place.size, true).icon);
}

engine::Button* MenuWidgets::Default(engine::Button* button) {
  button->SetDefaultAction(true);
  return button;
}

// The icon and label are laid out from `place.size.y`, so that must be a real height, not the
// difference a stretched place holds. The icon is created before the label, an order
// `PortraitButton` relies on.
engine::Button* MenuWidgets::PanelButton(engine::Scene& scene, engine::GameObject* parent,
                                         const std::string& name, const std::string& label,
                                         const std::string& icon, const Place& place,
                                         int fontSize) {
  engine::GameObject* object = Panel(scene, parent, name, place);
  auto* button = object->AddComponent<engine::Button>();
  ButtonParts parts = PartsFor(place.size, !icon.empty());
  if (!icon.empty()) Picture(scene, object, name + " Icon", icon, parts.icon);
  Label(scene, object, name + " Label", label, fontSize, parts.label);
  return button;
}

}  // namespace glacium
