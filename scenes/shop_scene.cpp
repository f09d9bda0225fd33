#include "scenes/shop_scene.h"

#include "menus/escape_key.h"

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
// The entries share this band of the screen, side by side.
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
  sky->SetRaycastTarget(false);
  return canvas;
}

void BuildHeader(engine::Scene& scene, engine::GameObject* root, const std::string& title,
                 GuiShop& controller) {
  MenuWidgets::Label(scene, root, "Title", title, 110, Place::Span({0.2f, 0.84f}, {0.8f, 0.98f}));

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

/// One entry in slot `slot` of `count`, with its widgets wired to a `GUIShopItem`.
void BuildEntry(engine::Scene& scene, engine::GameObject* root, bool isSeal, int slot, int count) {
  float width = (CARDS_RIGHT - CARDS_LEFT - CARD_GAP * float(count - 1)) / float(count);
  float left = CARDS_LEFT + float(slot) * (width + CARD_GAP);
  std::string name = std::string(isSeal ? "SealItem" : "PenguinItem") + std::to_string(slot);
  // The game's rounded panel, as on every other screen.
  engine::GameObject* card = MenuWidgets::Panel(
      scene, root, name, Place::Span({left, CARDS_BOTTOM}, {left + width, CARDS_TOP}), ICON_PIXELS);
  auto* panel = card->GetComponent<engine::Image>();
  panel->SetColor(CARD_WHITE);
  panel->SetRaycastTarget(false);

  auto* entry = card->AddComponent<GUIShopItem>();
  entry->listOrder = slot;
  entry->isGreenlandSeal = isSeal;
  entry->imageRenderer = MenuWidgets::Picture(
      scene, card, name + "Picture", "", Place::Span({0.1f, 0.5f}, {0.9f, 0.95f}), ICON_PIXELS);
  entry->nameText = MenuWidgets::Label(scene, card, name + "Name", "", 60,
                                       Place::Span({0.04f, 0.4f}, {0.96f, 0.5f}));
  entry->descriptionText = MenuWidgets::Label(scene, card, name + "Description", "", 34,
                                              Place::Span({0.07f, 0.245f}, {0.93f, 0.4f}));
  entry->descriptionText->SetBold(false);
  MenuWidgets::Picture(scene, card, name + "Coin", "art/icon_coin.svg",
                       Place::Span({0.2f, 0.16f}, {0.4f, 0.24f}), ICON_PIXELS);
  entry->cost = MenuWidgets::Label(scene, card, name + "Cost", "", 56,
                                   Place::Span({0.42f, 0.155f}, {0.85f, 0.245f}),
                                   engine::TextAlignment::MIDDLE_LEFT);

  engine::GameObject* buttonObject =
      MenuWidgets::Node(scene, card, name + "Button", Place::Span({0.1f, 0.03f}, {0.9f, 0.145f}));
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
      MenuWidgets::Node(scene, card, name + "Refusal", Place::Span({0.04f, 0.15f}, {0.96f, 0.4f}));
  note->AddComponent<engine::Image>()->SetColor(REFUSAL_BACK);
  MenuWidgets::Label(scene, note, name + "Refusal Words", Locale::Text(GUIShopItem::REFUSAL_KEY),
                     34, Place::Fill(12.0f))
      ->SetColor(REFUSAL_INK);
  note->SetActive(false);
  entry->refusalNote = note;
}

void BuildShop(engine::Scene& scene, bool isSeal, const std::string& title) {
  // The game manager comes first: the shop registers with it, and the entries with the shop.
  // When one survives from an earlier scene, this one steps aside.
  scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  ShopManager* shop = ShopManagers::Create(scene, isSeal);
  engine::GameObject* root = BuildCanvas(scene);
  auto* controller = scene.CreateGameObject("GuiShop")->AddComponent<GuiShop>();
  controller->isSealShop = isSeal;
  controller->gameObject().AddComponent<EscapeKey>()->onEscape =
      [shop = engine::Ref<GuiShop>(controller)] {
        if (shop) shop->OnClickBack();
      };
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
