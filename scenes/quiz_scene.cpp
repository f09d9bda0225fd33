#include "scenes/quiz_scene.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "locale/locale.h"
#include "menus/escape_key.h"
#include "menus/memory_cleaner.h"
#include "play/game_manager.h"
#include "quiz/questions_file.h"
#include "quiz/quiz_answer.h"
#include "quiz/quiz_manager.h"
#include "scenes/menu_content.h"
#include "scenes/menu_widgets.h"
#include "scenes/scene_content.h"

namespace glacium {

namespace {

using Place = MenuWidgets::Place;
using engine::Vector2;

// Overlays (the result, the no-questions notice) draw over the quiz and take its presses.
constexpr int OVERLAY_CANVAS_ORDER = 10;
const engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.55f};
// The answers take the left of the screen, Next and the follow-up link the right.
constexpr float ANSWER_WIDTH = 1360.0f;
constexpr float ANSWER_HEIGHT = 160.0f;
constexpr float ANSWER_X = -250.0f;
constexpr float ANSWER_TOP_Y = 0.0f;
constexpr float ANSWER_STEP = 185.0f;
constexpr float SIDE_X = -260.0f;
// Room at the right of each answer for "Your answer" / "Right answer".
constexpr float TAG_WIDTH = 300.0f;
const engine::Color FEEDBACK_COLOR{0.1f, 0.3f, 0.55f};
// A portrait window stacks them under the question, each the whole width and tall enough for a
// thumb on a phone, Next and the follow-up link side by side under the answers.
const Place QUESTION_PORTRAIT{
    {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -230.0f}, {1840.0f, 1000.0f}, {0.5f, 1.0f}};
constexpr float PORTRAIT_ANSWERS_TOP = -1320.0f;
constexpr float PORTRAIT_ANSWER_STEP = 400.0f;
constexpr Vector2 PORTRAIT_ANSWER_SIZE{1840.0f, 360.0f};
constexpr Vector2 PORTRAIT_SIDE_SIZE{900.0f, 300.0f};
constexpr float PORTRAIT_SIDE_TOP = PORTRAIT_ANSWERS_TOP - 3.0f * PORTRAIT_ANSWER_STEP;
// Font sizes for the larger portrait boxes; a landscape box shrinks them to what fits, never
// below the minimum each label has.
constexpr int QUESTION_FONT = 72;
constexpr int FEEDBACK_FONT = 44;
constexpr int ANSWER_FONT = 64;

Place PortraitTop(float x, float top, Vector2 size) {
  return {{0.5f, 1.0f}, {0.5f, 1.0f}, {x, top}, size, {0.5f, 1.0f}};
}

/// Keyboard play: when keys are in use the ring goes on to where the next press is wanted, not
/// to the first widget (the way out to the map) as it would once its own widget locks.
void RingTo(engine::Selectable* selectable) {
  // There may be no event system, and the ring may not be showing because no keys are in use; in
  // both cases the focus is left alone.
  engine::EventSystem* events = engine::EventSystem::Current();
  if (selectable && events && events->focusVisible()) events->Focus(*selectable);
}

// Relies on PanelButton naming its label after the button. The search goes by name through the
// scene, so button names have to be unique for this to find the right one.
engine::Text* FindLabel(engine::Scene& scene, const std::string& buttonName) {
  engine::GameObject* label = scene.Find(buttonName + " Label");
  return label ? label->GetComponent<engine::Text>() : nullptr;
}

void AddBackdrop(engine::Scene& scene, engine::GameObject* canvas) {
  auto* sky = MenuWidgets::Node(scene, canvas, "Sky", Place::Fill())->AddComponent<engine::Image>();
  sky->SetSprite(engine::ArtLibrary::LoadSprite("art/sky.svg", {2.0f, 1.0f}, 480.0f));
  sky->SetRaycastTarget(false);
}

void AddTopBar(engine::Scene& scene, engine::GameObject* canvas, QuizManager& quiz) {
  engine::Ref<QuizManager> ref = &quiz;
  MenuWidgets::PanelButton(scene, canvas, "Quit", Locale::Text("quiz.map"), "art/icon_back.svg",
                           Place::At({0.0f, 1.0f}, {160.0f, -75.0f}, {280.0f, 110.0f}), 44)
      ->AddListener([ref] {
        if (ref) ref->OnQuitToMap();
      });
  // Between the Map button and the difficulty panel, so a larger text size never runs into
  // either.
  quiz.progressText = MenuWidgets::Label(scene, canvas, "Progress", "", 52,
                                         Place::At({0.5f, 1.0f}, {0.0f, -75.0f}, {640.0f, 100.0f}));
  struct Marker {
    const char* name;
    const char* caption;
    int stars;
    engine::Ref<engine::GameObject> QuizManager::*slot;
  };
  // The member pointer tells the loop which QuizManager field gets the panel. The three panels lie
  // on the same spot and start inactive, so showing two at once would stack them.
  const Marker markers[] = {{"Easy", "quiz.easy", 1, &QuizManager::easyDifficulty},
                            {"Medium", "quiz.medium", 2, &QuizManager::mediumDifficulty},
                            {"Hard", "quiz.hard", 3, &QuizManager::hardDifficulty}};
  for (const Marker& marker : markers) {
    engine::GameObject* panel = MenuWidgets::Panel(
        scene, canvas, marker.name, Place::At({1.0f, 1.0f}, {-330.0f, -75.0f}, {620.0f, 110.0f}));
    panel->GetComponent<engine::Image>()->SetRaycastTarget(false);
    for (int i = 0; i < marker.stars; ++i)
      MenuWidgets::Picture(
          scene, panel, std::string(marker.name) + " Star", "art/icon_star.svg",
          Place::At({0.0f, 0.5f}, {50.0f + 52.0f * float(i), 4.0f}, {56.0f, 56.0f}));
    // Three stars end at 50 + 104 + 28 = 182, and the label starts at 200 on the 620-wide panel.
    // It keeps that start for one or two stars as well, so the captions line up.
    MenuWidgets::Label(scene, panel, std::string(marker.name) + " Label",
                       Locale::Text(marker.caption), 40,
                       {{0.0f, 0.0f}, {1.0f, 1.0f}, {87.5f, 4.0f}, {-225.0f, -16.0f}},
                       engine::TextAlignment::MIDDLE_LEFT);
    quiz.*marker.slot = panel;
    panel->SetActive(false);
  }
}

void AddQuestionPanel(engine::Scene& scene, engine::GameObject* canvas, QuizManager& quiz) {
  engine::GameObject* panel = MenuWidgets::Panel(
      scene, canvas, "Question Panel", Place::At({0.5f, 0.5f}, {0.0f, 255.0f}, {1840.0f, 330.0f}));
  MenuWidgets::PortraitPlace(*panel, QUESTION_PORTRAIT);
  panel->GetComponent<engine::Image>()->SetRaycastTarget(false);
  // The question keeps the top while its answer is explained below it.
  quiz.questionText =
      MenuWidgets::Label(scene, panel, "Question Text", "", QUESTION_FONT,
                         {{0.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, -14.0f}, {-130.0f, -44.0f}});
  quiz.questionText->SetBestFitMinSize(28);
  quiz.feedbackText =
      MenuWidgets::Label(scene, panel, "Feedback Text", "", FEEDBACK_FONT,
                         {{0.0f, 0.0f}, {1.0f, 0.5f}, {0.0f, 16.0f}, {-130.0f, -24.0f}});
  quiz.feedbackText->SetColor(FEEDBACK_COLOR);
  quiz.feedbackText->SetBestFitMinSize(22);
}

/// Makes room at the right of an answer button for the tag that names it the child's own or
/// the right one.
engine::Text* AddTag(engine::Scene& scene, engine::GameObject& button, engine::Text& answerText) {
  auto* textPlace = answerText.gameObject().GetComponent<engine::RectTransform>();
  textPlace->SetAnchoredPosition(textPlace->anchoredPosition() - Vector2{TAG_WIDTH * 0.5f, 0.0f});
  textPlace->SetSizeDelta(textPlace->sizeDelta() - Vector2{TAG_WIDTH, 0.0f});
  return MenuWidgets::Label(
      scene, &button, button.name() + " Tag", "", 40,
      {{1.0f, 0.0f}, {1.0f, 1.0f}, {-TAG_WIDTH * 0.5f - 20.0f, 4.0f}, {TAG_WIDTH, -30.0f}});
}

void AddAnswers(engine::Scene& scene, engine::GameObject* canvas, QuizManager& quiz) {
  engine::Ref<QuizManager> ref = &quiz;
  for (int i = 0; i < 3; ++i) {
    std::string name = "Answer " + std::to_string(i + 1);
    Place place = Place::At({0.5f, 0.5f}, {ANSWER_X, ANSWER_TOP_Y - ANSWER_STEP * float(i)},
                            {ANSWER_WIDTH, ANSWER_HEIGHT});
    engine::Button* button = MenuWidgets::PanelButton(scene, canvas, name, "",
                                                      "art/level_button.svg", place, ANSWER_FONT);
    MenuWidgets::PortraitPlace(
        button->gameObject(),
        PortraitTop(0.0f, PORTRAIT_ANSWERS_TOP - PORTRAIT_ANSWER_STEP * float(i),
                    PORTRAIT_ANSWER_SIZE));
    // A revealed answer keeps its colour at full strength rather than the faded locked look.
    engine::Button::ColorBlock colors = button->colors();
    colors.disabled = engine::Color::White();
    button->SetColors(colors);
    auto* answer = button->gameObject().AddComponent<QuizAnswer>();
    answer->button = button;
    answer->topImage = button->gameObject().GetComponent<engine::Image>();
    engine::GameObject* badge = scene.Find(name + " Icon");
    answer->pressedImage = badge->GetComponent<engine::Image>();
    answer->mark = MenuWidgets::Label(scene, badge, name + " Mark", "", 72, Place::Fill());
    answer->text = FindLabel(scene, name);
    answer->text->SetBestFitMinSize(26);
    answer->tag = AddTag(scene, button->gameObject(), *answer->text);
    engine::Ref<QuizAnswer> answerRef = answer;
    button->AddListener([ref, answerRef] {
      if (!ref || !answerRef) return;
      ref->AnswerQuestion(*answerRef);
      RingTo(ref->nextButton.Get());
    });
    quiz.answers.push_back(answer);
  }
}

void AddSideButtons(engine::Scene& scene, engine::GameObject* canvas, QuizManager& quiz) {
  engine::Ref<QuizManager> ref = &quiz;
  engine::Button* next = MenuWidgets::PanelButton(
      scene, canvas, "Next", Locale::Text("quiz.next"), "art/icon_play.svg",
      Place::At({1.0f, 0.5f}, {SIDE_X, ANSWER_TOP_Y - 2.0f * ANSWER_STEP}, {400.0f, ANSWER_HEIGHT}),
      56);
  MenuWidgets::PortraitPlace(next->gameObject(),
                             PortraitTop(470.0f, PORTRAIT_SIDE_TOP, PORTRAIT_SIDE_SIZE));
  next->SetInteractable(false);
  // Once an answer is given, Enter goes on to the next question.
  next->SetDefaultAction(true);
  next->AddListener([ref] {
    if (!ref) return;
    ref->NextAnswer();
    if (!ref->answers.empty() && ref->answers.front()) RingTo(ref->answers.front()->button.Get());
  });
  quiz.nextButton = next;

  engine::Button* more = MenuWidgets::PanelButton(
      scene, canvas, "Find Out More", Locale::Text("quiz.findOutMore"), "art/icon_info.svg",
      Place::At({1.0f, 0.5f}, {SIDE_X, ANSWER_TOP_Y - ANSWER_STEP}, {400.0f, ANSWER_HEIGHT}), 40);
  more->AddListener([ref] {
    if (ref) ref->OpenSite();
  });
  MenuWidgets::PortraitPlace(more->gameObject(),
                             PortraitTop(-470.0f, PORTRAIT_SIDE_TOP, PORTRAIT_SIDE_SIZE));
  quiz.followUpControl = &more->gameObject();
  more->gameObject().SetActive(false);
}

engine::GameObject* AddOverlayCanvas(engine::Scene& scene) {
  engine::GameObject* canvas = scene.CreateGameObject("Overlay Canvas");
  canvas->AddComponent<engine::Canvas>()->SetSortingOrder(OVERLAY_CANVAS_ORDER);
  return canvas;
}

/// A shade over the whole screen with a card of `size` in its middle.
engine::GameObject* AddCard(engine::Scene& scene, engine::GameObject* canvas,
                            const std::string& name, engine::GameObject*& shade, Vector2 size) {
  shade = MenuWidgets::Node(scene, canvas, name, Place::Fill());
  shade->AddComponent<engine::Image>()->SetColor(SHADE);
  return MenuWidgets::Panel(scene, shade, name + " Card",
                            Place::At({0.5f, 0.5f}, {0.0f, 0.0f}, size));
}

void AddMapButton(engine::Scene& scene, engine::GameObject* card, const std::string& name,
                  const std::string& caption, QuizManager& quiz, float x = 0.0f) {
  engine::Ref<QuizManager> ref = &quiz;
  MenuWidgets::Default(
      MenuWidgets::PanelButton(scene, card, name, caption, "art/icon_map.svg",
                               Place::At({0.5f, 0.0f}, {x, 150.0f}, {640.0f, 150.0f}), 48))
      ->AddListener([ref] {
        if (ref) ref->OnQuitToMap();
      });
}

void AddResultPanel(engine::Scene& scene, engine::GameObject* canvas, QuizManager& quiz) {
  engine::GameObject* shade = nullptr;
  engine::GameObject* card = AddCard(scene, canvas, "Result", shade, {1760.0f, 1030.0f});
  auto* group = shade->AddComponent<engine::CanvasGroup>();
  group->SetAlpha(0.0f);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  quiz.gameOverGroup = group;
  // The score on the left, the missed questions with their right answers on the right.
  MenuWidgets::Label(scene, card, "Result Title", Locale::Text("quiz.done"), 72,
                     Place::At({0.5f, 1.0f}, {-520.0f, -150.0f}, {600.0f, 110.0f}));
  constexpr float STAR_SIDE = 140.0f;
  for (int i = 0; i < 3; ++i) {
    Place slot = Place::At({0.5f, 1.0f}, {-520.0f + STAR_SIDE * 1.1f * float(i - 1), -310.0f},
                           {STAR_SIDE, STAR_SIDE});
    std::string number = std::to_string(i + 1);
    MenuWidgets::Picture(scene, card, "Result Star" + number + "Off", "art/icon_star_empty.svg",
                         slot);
    engine::Image* on =
        MenuWidgets::Picture(scene, card, "Result Star" + number, "art/icon_star.svg", slot);
    on->gameObject().SetActive(false);
    quiz.resultStars.push_back(&on->gameObject());
  }
  quiz.gameOverText =
      MenuWidgets::Label(scene, card, "Result Text", "", 48,
                         Place::At({0.5f, 1.0f}, {-520.0f, -520.0f}, {620.0f, 220.0f}));
  quiz.reviewText = MenuWidgets::Label(
      scene, card, "Review", "", 40, Place::At({0.5f, 1.0f}, {330.0f, -390.0f}, {1000.0f, 560.0f}),
      engine::TextAlignment::MIDDLE_LEFT);
  quiz.reviewText->SetBestFitMinSize(24);
  engine::Ref<QuizManager> ref = &quiz;
  engine::Button* more = MenuWidgets::PanelButton(
      scene, card, "Review More", Locale::Text("quiz.reviewMore"), "art/icon_play.svg",
      Place::At({0.5f, 1.0f}, {630.0f, -735.0f}, {380.0f, 110.0f}), 40);
  more->AddListener([ref] {
    if (ref) ref->NextReviewPage();
  });
  quiz.reviewMoreControl = &more->gameObject();
  more->gameObject().SetActive(false);
  MenuWidgets::PanelButton(scene, card, "Try Again", Locale::Text("quiz.tryAgain"),
                           "art/icon_play.svg",
                           Place::At({0.5f, 0.0f}, {-380.0f, 150.0f}, {640.0f, 150.0f}), 48)
      ->AddListener([ref] {
        if (ref) ref->TryAgain();
      });
  AddMapButton(scene, card, "Result Map", Locale::Text("quiz.backToMap"), quiz, 380.0f);
}

void AddNoQuestionsNotice(engine::Scene& scene, engine::GameObject* canvas, QuizManager& quiz) {
  engine::GameObject* shade = nullptr;
  engine::GameObject* card = AddCard(scene, canvas, "No Questions", shade, {1200.0f, 820.0f});
  MenuWidgets::Label(scene, card, "No Questions Title", Locale::Text("quiz.noQuestionsTitle"), 80,
                     Place::At({0.5f, 1.0f}, {0.0f, -120.0f}, {1000.0f, 120.0f}));
  MenuWidgets::Label(scene, card, "No Questions Text", Locale::Text("quiz.noQuestions"), 52,
                     Place::At({0.5f, 0.5f}, {0.0f, 40.0f}, {1000.0f, 260.0f}));
  AddMapButton(scene, card, "No Questions Map", Locale::Text("quiz.backToMap"), quiz);
  quiz.noQuestionsGroup = shade;
  shade->SetActive(false);
}

/// Every authored question; a broken file is logged and leaves none, so the scene says so.
std::vector<Question> ReadQuestions() {
  QuestionsFile::Result read =
      QuestionsFile::Read(SceneContent::Path(QuestionsFile::RELATIVE_PATH));
  if (!read.error.empty()) engine::Log::Error("{0}", read.error);
  // The questions are a member of a local, which a plain return would copy; the move avoids that.
  return std::move(read.questions);
}

}  // namespace

std::string QuizScene::QuestionsProblem(const Level& level) {
  if (!level.isQuiz) return {};
  // The questions themselves are dropped here: Build reads the file again for the quiz.
  return QuestionsFile::Read(SceneContent::Path(QuestionsFile::RELATIVE_PATH)).error;
}

void QuizScene::Build(engine::Scene& scene) {
  scene.CreateGameObject("Memory Cleaner")->AddComponent<MemoryCleaner>();
  // The manager comes first: the quiz registers with it when it wakes.
  scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
  engine::GameObject* camera = scene.CreateGameObject("Main Camera");
  camera->AddComponent<engine::Camera>()->SetBackgroundColor({0.55f, 0.75f, 0.92f});

  engine::GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  AddBackdrop(scene, canvas);
  // Made before the widgets it drives, because the builders below store them in its fields and
  // their listeners refer to it.
  auto* quiz = scene.CreateGameObject("QuizManager")->AddComponent<QuizManager>();
  quiz->allQuestions = ReadQuestions();
  // No error string is passed, so ReadLinks logs a broken file itself and the quiz is built all
  // the same.
  quiz->followUpURL = MenuContent::ReadLinks().quizFollowUp;
  AddTopBar(scene, canvas, *quiz);
  AddQuestionPanel(scene, canvas, *quiz);
  AddAnswers(scene, canvas, *quiz);
  AddSideButtons(scene, canvas, *quiz);
  // Escape leaves the quiz for the map, as its Map button does, from a question or the result.
  canvas->AddComponent<EscapeKey>()->onEscape = [ref = engine::Ref<QuizManager>(quiz)] {
    if (ref) ref->OnQuitToMap();
  };
  engine::GameObject* overlay = AddOverlayCanvas(scene);
  AddResultPanel(scene, overlay, *quiz);
  AddNoQuestionsNotice(scene, overlay, *quiz);
}

}  // namespace glacium
