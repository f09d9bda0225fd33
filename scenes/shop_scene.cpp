#include "scenes/shop_scene.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "play/game_manager.h"
#include "scenes/content_problem_panel.h"
#include "scenes/map_scene.h"
#include "scenes/shop_managers.h"
#include "shop/gui_shop.h"
#include "shop/gui_shop_item.h"
#include "shop/shop_manager.h"

namespace glacium {

namespace {

using engine::Vector2;

const engine::Color SKY_BLUE{0.55f, 0.75f, 0.92f};
const engine::Color NAVY{0.11f, 0.21f, 0.34f};
const engine::Color CARD_WHITE{0.97f, 0.99f, 1.0f};
const engine::Color BUTTON_BLUE{0.2f, 0.55f, 0.9f};
// Icons are drawn at the size they are shown at most, so they stay crisp.
constexpr int ICON_PIXELS = 128;
// The entries share this band of the screen, side by side.
constexpr float CARDS_LEFT = 0.03f;
constexpr float CARDS_RIGHT = 0.97f;
constexpr float CARDS_BOTTOM = 0.05f;
constexpr float CARDS_TOP = 0.80f;
constexpr float CARD_GAP = 0.02f;

engine::RectTransform* Place(engine::GameObject& object, engine::Transform& parent, Vector2 min,
                             Vector2 max) {
  object.transform().SetParent(&parent, false);
  auto* rect = object.AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  rect->SetSizeDelta({0.0f, 0.0f});
  return rect;
}

engine::GameObject* Widget(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                           Vector2 min, Vector2 max) {
  engine::GameObject* object = scene.CreateGameObject(name);
  Place(*object, parent, min, max);
  return object;
}

engine::Text* Label(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                    Vector2 min, Vector2 max, int fontSize, bool bold = false,
                    engine::TextAlignment alignment = engine::TextAlignment::MIDDLE_CENTER) {
  auto* text = Widget(scene, name, parent, min, max)->AddComponent<engine::Text>();
  text->SetFontSize(fontSize);
  text->SetBold(bold);
  text->SetAlignment(alignment);
  text->SetColor(NAVY);
  text->SetRaycastTarget(false);
  return text;
}

engine::Image* Picture(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                       Vector2 min, Vector2 max, const std::string& art) {
  auto* image = Widget(scene, name, parent, min, max)->AddComponent<engine::Image>();
  if (!art.empty())
    image->SetSprite(engine::ArtLibrary::LoadSprite(art, {1.0f, 1.0f}, ICON_PIXELS));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return image;
}

engine::Transform& BuildCanvas(engine::Scene& scene) {
  engine::GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor(SKY_BLUE);
  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Transform& root = canvas->transform();
  auto* sky = Widget(scene, "Sky", root, {0.0f, 0.0f}, {1.0f, 1.0f})->AddComponent<engine::Image>();
  sky->SetSprite(engine::ArtLibrary::LoadSprite("art/sky.svg", {2.0f, 1.0f}, 480.0f));
  sky->SetRaycastTarget(false);
  return root;
}

void BuildHeader(engine::Scene& scene, engine::Transform& root, const std::string& title,
                 GuiShop& controller) {
  Label(scene, "Title", root, {0.2f, 0.84f}, {0.8f, 0.98f}, 110, true);
  scene.Find("Title")->GetComponent<engine::Text>()->SetText(title);

  engine::GameObject* back = Widget(scene, "Back", root, {0.015f, 0.84f}, {0.135f, 0.98f});
  back->AddComponent<engine::Image>()->SetSprite(
      engine::ArtLibrary::LoadSprite("art/button_panel.svg", {2.0f, 1.0f}, ICON_PIXELS));
  auto* button = back->AddComponent<engine::Button>();
  button->AddListener([shop = engine::Ref<GuiShop>(&controller)] {
    if (shop) shop->OnClickBack();
  });
  Picture(scene, "Back Icon", back->transform(), {0.1f, 0.12f}, {0.9f, 0.92f}, "art/icon_back.svg");

  engine::GameObject* points = Widget(scene, "Points", root, {0.78f, 0.85f}, {0.985f, 0.97f});
  points->AddComponent<engine::Image>()->SetSprite(
      engine::ArtLibrary::LoadSprite("art/button_panel.svg", {2.0f, 1.0f}, ICON_PIXELS));
  points->GetComponent<engine::Image>()->SetRaycastTarget(false);
  Picture(scene, "Points Coin", points->transform(), {0.05f, 0.15f}, {0.35f, 0.88f},
          "art/icon_coin.svg");
  controller.pointsText = Label(scene, "Points Total", points->transform(), {0.36f, 0.1f},
                                {0.95f, 0.92f}, 72, true, engine::TextAlignment::MIDDLE_LEFT);
}

/// One entry in slot `slot` of `count`, with its widgets wired to a `GUIShopItem`.
void BuildEntry(engine::Scene& scene, engine::Transform& root, bool isSeal, int slot, int count) {
  float width = (CARDS_RIGHT - CARDS_LEFT - CARD_GAP * float(count - 1)) / float(count);
  float left = CARDS_LEFT + float(slot) * (width + CARD_GAP);
  std::string name = std::string(isSeal ? "SealItem" : "PenguinItem") + std::to_string(slot);
  engine::GameObject* card =
      Widget(scene, name, root, {left, CARDS_BOTTOM}, {left + width, CARDS_TOP});
  auto* panel = card->AddComponent<engine::Image>();
  panel->SetColor(CARD_WHITE);
  panel->SetRaycastTarget(false);
  engine::Transform& at = card->transform();

  auto* entry = card->AddComponent<GUIShopItem>();
  entry->listOrder = slot;
  entry->isGreenlandSeal = isSeal;
  entry->imageRenderer = Picture(scene, name + "Picture", at, {0.1f, 0.5f}, {0.9f, 0.95f}, "");
  entry->nameText = Label(scene, name + "Name", at, {0.04f, 0.4f}, {0.96f, 0.5f}, 60, true);
  entry->descriptionText =
      Label(scene, name + "Description", at, {0.07f, 0.245f}, {0.93f, 0.4f}, 34);
  Picture(scene, name + "Coin", at, {0.2f, 0.16f}, {0.4f, 0.24f}, "art/icon_coin.svg");
  entry->cost = Label(scene, name + "Cost", at, {0.42f, 0.155f}, {0.85f, 0.245f}, 56, true,
                      engine::TextAlignment::MIDDLE_LEFT);

  engine::GameObject* buttonObject =
      Widget(scene, name + "Button", at, {0.1f, 0.03f}, {0.9f, 0.145f});
  auto* source = buttonObject->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetOutputAudioMixerGroup("Effects");
  entry->buyAudioSource = source;
  auto* button = buttonObject->AddComponent<engine::Button>();
  button->SetColor(BUTTON_BLUE);
  // The click decides the clip (a selection or a refusal); the source then plays it.
  button->AddListener(
      [entry = engine::Ref<GUIShopItem>(entry), source = engine::Ref<engine::AudioSource>(source)] {
        if (entry) entry->OnClick();
        if (source) source->Play();
      });
  entry->buttonText = Label(scene, name + "Caption", buttonObject->transform(), {0.0f, 0.0f},
                            {1.0f, 1.0f}, 56, true);
  entry->buttonText->SetColor(engine::Color::White());
}

void BuildShop(engine::Scene& scene, bool isSeal, const std::string& title) {
  // The game manager comes first: the shop registers with it, and the entries with the shop.
  // When one survives from an earlier scene, this one steps aside.
  scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  ShopManager* shop = ShopManagers::Create(scene, isSeal);
  engine::Transform& root = BuildCanvas(scene);
  auto* controller = scene.CreateGameObject("GuiShop")->AddComponent<GuiShop>();
  controller->isSealShop = isSeal;
  BuildHeader(scene, root, title, *controller);
  int count = int(shop->shopItems.size());
  for (int slot = 0; slot < count; ++slot) BuildEntry(scene, root, isSeal, slot, count);
  // A shop file that reads always has an item; none means it was refused.
  if (count == 0) ContentProblemPanel::Show(scene, MapScene::NAME, "Back to the map");
}

}  // namespace

void ShopScene::BuildPenguinShop(engine::Scene& scene) {
  BuildShop(scene, false, "Penguin Shop");
}

void ShopScene::BuildSealShop(engine::Scene& scene) {
  BuildShop(scene, true, "Seal Shop");
}

}  // namespace glacium
