#include "scenes/shop_scene.h"

#include "menus/escape_key.h"

#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "locale/locale.h"
#include "play/game_manager.h"
#include "scenes/content_problem_panel.h"
#include "scenes/map_scene.h"
#include "scenes/menu_widgets.h"
#include "scenes/shop_managers.h"
#include "shop/gui_shop.h"
#include "shop/gui_shop_item.h"
#include "shop/shop_manager.h"

namespace glacium {

namespace {

using engine::Vector2;

const engine::Color SKY_BLUE{0.55f, 0.75f, 0.92f};
const engine::Color CARD_WHITE{0.97f, 0.99f, 1.0f};
const engine::Color REFUSAL_INK{0.55f, 0.1f, 0.05f};
const engine::Color REFUSAL_BACK{1.0f, 0.93f, 0.8f, 1.0f};
// Icons are drawn at the size they are shown at most, so they stay crisp.
constexpr int ICON_PIXELS = 128;
// The entries share this part of the screen.
constexpr float CARDS_LEFT = 0.03f;
constexpr float CARDS_RIGHT = 0.97f;
constexpr float CARDS_BOTTOM = 0.05f;
constexpr float CARDS_TOP = 0.80f;
constexpr float CARD_GAP = 0.02f;

using Place = MenuWidgets::Place;

engine::GameObject* BuildCanvas(engine::Scene& scene) {
  engine::GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(SKY_BLUE);
  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* sky = MenuWidgets::Node(scene, canvas, "Sky", Place::Fill())->AddComponent<engine::Image>();
  sky->SetSprite(engine::ArtLibrary::LoadSprite("art/sky.svg", {2.0f, 1.0f}, 480.0f));
  // The sky fills the whole canvas but is only a backdrop, so it must not take presses.
  sky->SetRaycastTarget(false);
  return canvas;
}

void BuildHeader(engine::Scene& scene, engine::GameObject* root, const std::string& title,
                 GuiShop& controller) {
  MenuWidgets::Label(scene, root, "Title", title, 110, Place::Span({0.15f, 0.84f}, {0.77f, 0.98f}));

  engine::GameObject* back = MenuWidgets::Panel(
      scene, root, "Back", Place::Span({0.015f, 0.84f}, {0.135f, 0.98f}), ICON_PIXELS);
  auto* button = back->AddComponent<engine::Button>();
  // Enter leaves rather than buys: nothing is spent by a key pressed to go on.
  button->SetDefaultAction(true);
  button->AddListener([shop = engine::Ref<GuiShop>(&controller)] {
    if (shop) shop->OnClickBack();
  });
  MenuWidgets::Picture(scene, back, "Back Icon", "art/icon_back.svg",
                       Place::Span({0.1f, 0.12f}, {0.9f, 0.92f}), ICON_PIXELS);

  engine::GameObject* points = MenuWidgets::Panel(
      scene, root, "Points", Place::Span({0.78f, 0.85f}, {0.985f, 0.97f}), ICON_PIXELS);
  points->GetComponent<engine::Image>()->SetRaycastTarget(false);
  MenuWidgets::Picture(scene, points, "Points Coin", "art/icon_coin.svg",
                       Place::Span({0.05f, 0.15f}, {0.35f, 0.88f}), ICON_PIXELS);
  controller.pointsText = MenuWidgets::Label(scene, points, "Points Total", "", 72,
                                             Place::Span({0.36f, 0.1f}, {0.95f, 0.92f}),
                                             engine::TextAlignment::MIDDLE_LEFT);
}

/// A band across the card `bottom` units over its foot and `height` tall, so the words keep
/// their room whatever the card's height; the picture takes what is left above them.
Place Band(float bottom, float height, float left = 0.04f, float right = 0.96f) {
  return {{left, 0.0f}, {right, 0.0f}, {0.0f, bottom + height * 0.5f}, {0.0f, height}};
}

/// Where the card of slot `slot` of `count` sits: side by side in a landscape window, two
/// abreast in rows down a portrait one.
Place CardPlace(int slot, int count, bool portrait) {
  const int columns = portrait ? std::min(count, 2) : count;
  const int rows = (count + columns - 1) / columns;
  const int column = slot % columns, row = slot / columns;
  float width = (CARDS_RIGHT - CARDS_LEFT - CARD_GAP * float(columns - 1)) / float(columns);
  float height = (CARDS_TOP - CARDS_BOTTOM - CARD_GAP * float(rows - 1)) / float(rows);
  float left = CARDS_LEFT + float(column) * (width + CARD_GAP);
  float top = CARDS_TOP - float(row) * (height + CARD_GAP);
  return Place::Span({left, top - height}, {left + width, top});
}

// Above the rim of the card's art, which grows with the card.
constexpr float RIM = 0.07f;
constexpr float BAND_GAP = 10.0f;

/// The card's bands from its foot up, in reference units: the buy button, the price, the
/// description and the name; the picture takes the rest. A portrait window gives the pressed
/// and read parts more height, as a phone's fingertip needs it.
struct CardBands {
  float button, cost, description, name;
};
constexpr CardBands LANDSCAPE_BANDS{90.0f, 70.0f, 250.0f, 110.0f};
constexpr CardBands PORTRAIT_BANDS{240.0f, 120.0f, 300.0f, 130.0f};

enum class Part { BUTTON, COST, DESCRIPTION, NAME, PICTURE, REFUSAL };

/// Where `part` sits in a card of `bands`, between `left` and `right` of its width.
Place PartPlace(const CardBands& bands, Part part, float left, float right) {
  const float heights[] = {bands.button, bands.cost, bands.description, bands.name};
  float bottom = 0.0f;
  for (int i = 0; i < int(part) && i < 4; ++i) bottom += heights[i] + BAND_GAP;
  if (part == Part::PICTURE)
    return {{left, 0.0f}, {right, 1.0f}, {0.0f, bottom * 0.5f}, {0.0f, -bottom - BAND_GAP}};
  if (part == Part::REFUSAL) {
    // Over the price and the description.
    bottom = bands.button + BAND_GAP;
    return Band(bottom, bands.cost + BAND_GAP + bands.description, left, right);
  }
  return Band(bottom, heights[int(part)], left, right);
}

/// Places `object` as `part` of the card in either shape.
engine::GameObject* Fit(engine::GameObject* object, Part part, float left = 0.04f,
                        float right = 0.96f) {
  MenuWidgets::PortraitPlace(*object, PartPlace(PORTRAIT_BANDS, part, left, right));
  return object;
}

Place At(Part part, float left = 0.04f, float right = 0.96f) {
  return PartPlace(LANDSCAPE_BANDS, part, left, right);
}

/// One entry in slot `slot` of `count`, with its widgets wired to a `GUIShopItem`.
void BuildEntry(engine::Scene& scene, engine::GameObject* root, bool isSeal, int slot, int count) {
  std::string name = std::string(isSeal ? "SealItem" : "PenguinItem") + std::to_string(slot);
  // The game's rounded panel, as on every other screen.
  engine::GameObject* card =
      MenuWidgets::Panel(scene, root, name, CardPlace(slot, count, false), ICON_PIXELS);
  MenuWidgets::PortraitPlace(*card, CardPlace(slot, count, true));
  auto* panel = card->GetComponent<engine::Image>();
  panel->SetColor(CARD_WHITE);
  panel->SetRaycastTarget(false);

  engine::GameObject* face =
      MenuWidgets::Node(scene, card, name + "Face", Place::Span({0.0f, RIM}, {1.0f, 1.0f}));
  auto* entry = card->AddComponent<GUIShopItem>();
  entry->listOrder = slot;
  entry->isGreenlandSeal = isSeal;
  entry->imageRenderer = MenuWidgets::Picture(scene, face, name + "Picture", "",
                                              At(Part::PICTURE, 0.1f, 0.9f), ICON_PIXELS);
  Fit(&entry->imageRenderer->gameObject(), Part::PICTURE, 0.1f, 0.9f);
  entry->nameText = MenuWidgets::Label(scene, face, name + "Name", "", 60, At(Part::NAME));
  Fit(&entry->nameText->gameObject(), Part::NAME);
  entry->descriptionText =
      MenuWidgets::Label(scene, face, name + "Description", "", 40, At(Part::DESCRIPTION));
  Fit(&entry->descriptionText->gameObject(), Part::DESCRIPTION);
  entry->descriptionText->SetBold(false);
  Fit(&MenuWidgets::Picture(scene, face, name + "Coin", "art/icon_coin.svg",
                            At(Part::COST, 0.2f, 0.4f), ICON_PIXELS)
           ->gameObject(),
      Part::COST, 0.2f, 0.4f);
  entry->cost = MenuWidgets::Label(scene, face, name + "Cost", "", 56, At(Part::COST, 0.42f, 0.85f),
                                   engine::TextAlignment::MIDDLE_LEFT);
  Fit(&entry->cost->gameObject(), Part::COST, 0.42f, 0.85f);

  engine::GameObject* buttonObject =
      Fit(MenuWidgets::Node(scene, face, name + "Button", At(Part::BUTTON, 0.1f, 0.9f)),
          Part::BUTTON, 0.1f, 0.9f);
  auto* source = buttonObject->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup("Effects");
  entry->buyAudioSource = source;
  auto* button = buttonObject->AddComponent<engine::Button>();
  button->SetColor(GUIShopItem::BUY_COLOUR);
  entry->button = button;
  // The click decides the clip (a selection or a refusal); the source then plays it.
  button->AddListener(
      [entry = engine::Ref<GUIShopItem>(entry), source = engine::Ref<engine::AudioSource>(source)] {
        if (entry) entry->OnClick();
        if (source) source->Play();
      });
  entry->buttonText = MenuWidgets::Label(scene, buttonObject, name + "Caption", "", 56,
                                         Place::Span({0.0f, 0.0f}, {1.0f, 1.0f}));
  entry->buttonText->SetColor(engine::Color::White());
  // Over the price and the description while it shows, where the child is looking.
  engine::GameObject* note =
      Fit(MenuWidgets::Node(scene, face, name + "Refusal", At(Part::REFUSAL)), Part::REFUSAL);
  note->AddComponent<engine::Image>()->SetColor(REFUSAL_BACK);
  MenuWidgets::Label(scene, note, name + "Refusal Words", Locale::Text(GUIShopItem::REFUSAL_KEY),
                     44, Place::Fill(12.0f))
      ->SetColor(REFUSAL_INK);
  note->SetActive(false);
  entry->refusalNote = note;
}

void BuildShop(engine::Scene& scene, bool isSeal, const std::string& title) {
  // The game manager comes first: the shop registers with it, and the entries with the shop.
  // When one survives from an earlier scene, this one steps aside.
  scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  // Create fills the item list before it returns, which is why the cards can be counted and laid
  // out further down in the same build.
  ShopManager* shop = ShopManagers::Create(scene, isSeal);
  engine::GameObject* root = BuildCanvas(scene);
  auto* controller = scene.CreateGameObject("GuiShop")->AddComponent<GuiShop>();
  controller->isSealShop = isSeal;
  // Escape goes through the same handler as the Back button, so both ways out behave alike.
  controller->gameObject().AddComponent<EscapeKey>()->onEscape =
      [shop = engine::Ref<GuiShop>(controller)] {
        if (shop) shop->OnClickBack();
      };
  // Needs the controller to exist already, since the Back listener refers to it and the points
  // label is stored in it.
  BuildHeader(scene, root, title, *controller);
  int count = int(shop->shopItems.size());
  for (int slot = 0; slot < count; ++slot) BuildEntry(scene, root, isSeal, slot, count);
  // A shop file that reads always has an item; none means it was refused.
  if (count == 0)
    ContentProblemPanel::Show(scene, MapScene::NAME, Locale::Text("problem.backToMap"));
}

}  // namespace

void ShopScene::BuildPenguinShop(engine::Scene& scene) {
  BuildShop(scene, false, Locale::Text("shop.penguinTitle"));
}

void ShopScene::BuildSealShop(engine::Scene& scene) {
  BuildShop(scene, true, Locale::Text("shop.sealTitle"));
}

}  // namespace glacium
