#include "scenes/intro_scene.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace glacium {

namespace {
// The card is drawn 16:9 and fills a view 9 units high.
constexpr float VIEW_HALF_HEIGHT = 4.5f;
constexpr float CARD_PIXELS_PER_UNIT = 120.0f;

void AddTitle(engine::Scene& scene) {
  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* title = scene.CreateGameObject("Title");
  title->transform().SetParent(&canvas->transform());
  auto* rect = title->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0.0f, 0.72f});
  rect->SetAnchorMax({1.0f, 0.95f});
  auto* text = title->AddComponent<engine::Text>();
  text->SetText("Glacium");
  text->SetFontSize(150);
  text->SetBold(true);
  text->SetAlignment(engine::TextAlignment::MIDDLE_CENTER);
  text->SetColor({0.11f, 0.21f, 0.34f});
}
}  // namespace

void BuildIntroScene(engine::Scene& scene) {
  engine::GameObject* camera = scene.CreateGameObject("Main Camera");
  auto* view = camera->AddComponent<engine::Camera>();
  view->SetOrthographicSize(VIEW_HALF_HEIGHT);
  view->SetBackgroundColor({0.55f, 0.75f, 0.92f});

  engine::GameObject* card = scene.CreateGameObject("Title Card");
  card->AddComponent<engine::SpriteRenderer>()->SetSprite(
      engine::ArtLibrary::LoadSprite("art/title_card.svg", {16.0f, 9.0f}, CARD_PIXELS_PER_UNIT));
  AddTitle(scene);
}

}  // namespace glacium
