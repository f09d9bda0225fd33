#include "scenes/intro_scene.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/intro_controller.h"
#include "scenes/menu_content.h"

namespace glacium {

namespace {
// The card is drawn 16:9 and fills a view 9 units high.
constexpr float VIEW_HALF_HEIGHT = 4.5f;
// Its finest drawing, 1920x1080; smaller screens get it drawn at the size they show it, which
// is quicker to draw on the first frame than a large picture scaled down.
constexpr float CARD_PIXELS_PER_UNIT = 120.0f;
// The fades cover the card with the sky colour, so the title stays on a calm background.
constexpr engine::Color SKY{0.55f, 0.75f, 0.92f};
// Wide enough to cover the card on any screen shape.
constexpr engine::Vector3 FADE_COVER{40.0f, 12.0f, 1.0f};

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

/// A sky-coloured cover over the card whose opacity the animator plays; the animator starts
/// disabled and the intro controller enables it.
engine::Animator* AddFade(engine::Scene& scene, const char* name, const char* controller,
                          float startAlpha, int order) {
  auto pixel = std::make_shared<engine::Texture2D>(1, 1);
  pixel->SetPixels({engine::Color::White()});
  pixel->Apply();
  engine::GameObject* cover = scene.CreateGameObject(name);
  cover->transform().SetLocalScale(FADE_COVER);
  auto* renderer = cover->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(engine::Sprite::Create(pixel, {0.5f, 0.5f}, 1.0f));
  renderer->SetColor({SKY.r, SKY.g, SKY.b, startAlpha});
  renderer->SetSortingOrder(order);
  auto* animator = cover->AddComponent<engine::Animator>();
  animator->SetController(engine::AnimatorController::Load(controller));
  animator->SetEnabled(false);
  return animator;
}
}  // namespace

void BuildIntroScene(engine::Scene& scene) {
  engine::GameObject* camera = scene.CreateGameObject("Main Camera");
  auto* view = camera->AddComponent<engine::Camera>();
  view->SetOrthographicSize(VIEW_HALF_HEIGHT);
  view->SetBackgroundColor(SKY);

  engine::GameObject* card = scene.CreateGameObject("Title Card");
  const float shownPixelsPerUnit = float(view->pixelHeight()) / (2.0f * VIEW_HALF_HEIGHT);
  card->AddComponent<engine::SpriteRenderer>()->SetSprite(engine::ArtLibrary::LoadSprite(
      "art/title_card.svg", {16.0f, 9.0f}, std::min(CARD_PIXELS_PER_UNIT, shownPixelsPerUnit)));
  AddTitle(scene);

  auto* intro = scene.CreateGameObject("Intro")->AddComponent<IntroController>();
  intro->fadeIn = AddFade(scene, "Fade In", "anim/intro_fade_in.json", 1.0f, 1);
  intro->fadeOut = AddFade(scene, "Fade Out", "anim/intro_fade_out.json", 0.0f, 2);
  intro->secondsTillLoadTranistion = MenuContent::ReadMenus().introSeconds;
}

}  // namespace glacium
