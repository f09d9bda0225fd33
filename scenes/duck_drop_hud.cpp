/*
 * Builds the widgets on two canvases, the game's controls below and the covering panels above, and
 * ties them to the director in both directions. Labels are stored in the director's fields for it
 * to fill, while buttons and sliders call the director or the `GameUI`. The director's callback
 * lists then switch the panels: start card first, no card during a game, result card at the end.
 * Listeners outlive the build, so they hold `engine::Ref` handles and test them before use. Wiring
 * comes last because it needs the finished panels and the temperature slider.
 */
#include "scenes/duck_drop_hud.h"

#include <array>
#include <string>

#include "duckdrop/duck_drop_director.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "locale/locale.h"
#include "menus/escape_key.h"
#include "play/game_ui.h"
#include "progress/prefs_manager.h"
#include "scenes/menu_widgets.h"

namespace glacium {

namespace {

using engine::GameObject;
using Place = MenuWidgets::Place;
using DirectorRef = engine::Ref<DuckDropDirector>;

// Above the game's own controls, so an open panel takes the presses.
constexpr int PANELS_CANVAS_ORDER = 20;
// Just over half opaque, so the game stays visible around an open card.
constexpr engine::Color SHADE{0.05f, 0.1f, 0.2f, 0.55f};
constexpr float STAR_SIDE = 150.0f;

/// A dimmed cover of the whole screen that blocks presses, holding a white card.
GameObject* Overlay(engine::Scene& scene, GameObject* canvas, const std::string& name,
                    engine::Vector2 cardSize, GameObject*& card) {
  // The cover is returned and the card handed out through `card`: callers put their widgets on the
  // card but show and hide the cover, which takes the card with it.
  GameObject* cover = MenuWidgets::Node(scene, canvas, name, Place::Fill());
  cover->AddComponent<engine::Image>()->SetColor(SHADE);
  card = MenuWidgets::Panel(scene, cover, name + " Card", Place::At({0.5f, 0.5f}, {}, cardSize));
  // Every panel starts hidden, so one that nothing switches on stays out of the way of the game.
  cover->SetActive(false);
  return cover;
}

// The labels start with a score of 0 and the full time, so `director.timeLimit` must have its
// final value before this runs.
void BuildTopBar(engine::Scene& scene, GameObject* canvas, DuckDropDirector& director) {
  GameObject* score = MenuWidgets::Panel(
      scene, canvas, "Score Panel", Place::At({0.0f, 1.0f}, {330.0f, -125.0f}, {600.0f, 190.0f}));
  // The two labels share the panel by anchors: the score has the upper 55 % of the height and the
  // smaller high score the lower 45 %, about 104 and 86 of the 190 units before their offsets.
  director.scoreUI =
      MenuWidgets::Label(scene, score, "Score", Locale::Format("duckdrop.score", 0), 60,
                         {{0.0f, 0.45f}, {1.0f, 1.0f}, {0.0f, -6.0f}, {-40.0f, 0.0f}});
  director.highScoreUI =
      MenuWidgets::Label(scene, score, "High Score", Locale::Format("duckdrop.highScore", 0), 40,
                         {{0.0f, 0.0f}, {1.0f, 0.45f}, {0.0f, 14.0f}, {-40.0f, 0.0f}});
  GameObject* clock = MenuWidgets::Panel(scene, canvas, "Time Panel",
                                         Place::At({0.5f, 1.0f}, {0.0f, -95.0f}, {480.0f, 130.0f}));
  director.timeUI = MenuWidgets::Label(
      scene, clock, "Time",
      Locale::Format("duckdrop.time", DuckDropDirector::FormatSeconds(director.timeLimit)), 60,
      Place::Fill(12.0f));
}

// Returns the slider because `WirePanels` has to put it back to zero at each game start.
engine::Slider* BuildTemperatureControl(engine::Scene& scene, GameObject* canvas,
                                        DuckDropDirector& director) {
  GameObject* panel =
      MenuWidgets::Panel(scene, canvas, "Temperature Control",
                         Place::At({0.5f, 0.0f}, {0.0f, 125.0f}, {1560.0f, 210.0f}));
  MenuWidgets::Picture(scene, panel, "Thermometer", "art/icon_temperature.svg",
                       Place::At({0.0f, 0.5f}, {100.0f, 4.0f}, {160.0f, 160.0f}));
  MenuWidgets::Label(scene, panel, "Cold", Locale::Text("duckdrop.cold"), 44,
                     Place::At({0.0f, 0.5f}, {265.0f, 4.0f}, {150.0f, 80.0f}));
  MenuWidgets::Label(scene, panel, "Warm", Locale::Text("duckdrop.warm"), 44,
                     Place::At({1.0f, 0.5f}, {-115.0f, 4.0f}, {170.0f, 80.0f}));
  engine::Slider* slider =
      MenuWidgets::Slider(scene, panel, "Temperature Slider",
                          Place::At({0.5f, 0.5f}, {40.0f, 4.0f}, {1000.0f, 110.0f}));
  // The slider's value goes to the director unscaled, so changing the slider's range changes the
  // temperatures the director receives.
  slider->AddListener([director = DirectorRef(&director)](float value) {
    if (director) director->SetTemperature(value);
  });
  return slider;
}

GameObject* BuildStartPanel(engine::Scene& scene, GameObject* canvas, DuckDropDirector& director) {
  GameObject* card = nullptr;
  // Room for the four lines of how to play at a size a child reads on a small window.
  GameObject* panel = Overlay(scene, canvas, "Start Panel", {1600.0f, 900.0f}, card);
  MenuWidgets::Label(scene, card, "Title", Locale::Text("duckdrop.title"), 90,
                     Place::At({0.5f, 1.0f}, {0.0f, -100.0f}, {1100.0f, 120.0f}));
  MenuWidgets::Picture(scene, card, "Duck", "art/duck.svg",
                       Place::At({0.0f, 0.5f}, {170.0f, 40.0f}, {200.0f, 200.0f}));
  MenuWidgets::Label(scene, card, "How To Play", Locale::Text("duckdrop.howToPlay"), 42,
                     Place::At({0.5f, 0.5f}, {150.0f, 30.0f}, {1240.0f, 480.0f}));
  // The button only starts the game; hiding this panel is left to the `onGameStart` callback in
  // `WirePanels`.
  MenuWidgets::Default(
      MenuWidgets::PanelButton(scene, card, "Start Button", Locale::Text("duckdrop.start"),
                               "art/icon_play.svg",
                               Place::At({0.5f, 0.0f}, {0.0f, 120.0f}, {420.0f, 150.0f}), 64))
      ->AddListener([director = DirectorRef(&director)] {
        if (director) director->StartGame();
      });
  return panel;
}

GameObject* BuildPausePanel(engine::Scene& scene, GameObject* canvas, DuckDropDirector& director,
                            GameUI& gameUI) {
  GameObject* card = nullptr;
  GameObject* panel = Overlay(scene, canvas, "Pause Panel", {1100.0f, 640.0f}, card);
  MenuWidgets::Label(scene, card, "Title", Locale::Text("duckdrop.paused"), 84,
                     Place::At({0.5f, 1.0f}, {0.0f, -90.0f}, {800.0f, 110.0f}));
  MenuWidgets::Picture(scene, card, "Volume Icon", "art/icon_music.svg",
                       Place::At({0.0f, 1.0f}, {130.0f, -240.0f}, {100.0f, 100.0f}));
  gameUI.volumeSlider = MenuWidgets::Slider(
      scene, card, "Volume Slider", Place::At({0.5f, 1.0f}, {60.0f, -240.0f}, {640.0f, 90.0f}));
  // The new value is ignored because `OnSetVolume` takes the slider itself, through the field set
  // just above.
  gameUI.volumeSlider->AddListener([ui = engine::Ref<GameUI>(&gameUI)](float) {
    if (ui && ui->volumeSlider) ui->OnSetVolume(*ui->volumeSlider);
  });
  // Saving waits for the end listener, so the preferences are not saved again for each value the
  // slider passes through during a drag.
  gameUI.volumeSlider->AddEndListener([](float) { PrefsManager::Save(); });
  engine::Ref<GameObject> shown = panel;
  MenuWidgets::Default(
      MenuWidgets::PanelButton(scene, card, "Resume Button", Locale::Text("duckdrop.resume"),
                               "art/icon_play.svg",
                               Place::At({0.5f, 0.0f}, {-250.0f, 130.0f}, {460.0f, 140.0f}), 52))
      ->AddListener([director = DirectorRef(&director), shown] {
        // The panel's visibility and the director's pause state must change together: Escape reads
        // the panel to decide whether the game is paused. The pause button makes the opposite pair
        // of calls.
        if (shown) shown->SetActive(false);
        if (director) director->Pause(false);
      });
  MenuWidgets::PanelButton(scene, card, "Pause Map Button", Locale::Text("duckdrop.map"),
                           "art/icon_map.svg",
                           Place::At({0.5f, 0.0f}, {250.0f, 130.0f}, {460.0f, 140.0f}), 52)
      ->AddListener([ui = engine::Ref<GameUI>(&gameUI)] {
        if (ui) ui->OnQuitToFromDuckDrop();
      });
  return panel;
}

// Carries what `WirePanels` needs from the result card: the cover to switch and the three filled
// stars, which are shown one by one.
struct ResultPanel {
  GameObject* panel = nullptr;
  std::array<GameObject*, 3> stars{};
};

/// An icon at the left of each line of a block of result lines.
engine::Text* IconLines(engine::Scene& scene, GameObject* card, const std::string& name, float y,
                        std::initializer_list<const char*> icons) {
  // One icon beside each line of the label.
  constexpr float LINE = 76.0f;
  // The block grows with the number of icons: one gives a height of 76, two give 152.
  float height = LINE * float(icons.size());
  GameObject* block =
      MenuWidgets::Node(scene, card, name, Place::At({0.5f, 1.0f}, {0.0f, y}, {720.0f, height}));
  // Icons sit at the middle of their lines: the first at -38, the second at -114. The text put
  // into the label needs one line per icon to match them.
  float top = -0.5f * LINE;
  for (const char* icon : icons) {
    MenuWidgets::Picture(scene, block, name + " Icon", icon,
                         Place::At({0.0f, 1.0f}, {50.0f, top}, {70.0f, 70.0f}));
    top -= LINE;
  }
  // The label is 140 narrower than the block and shifted right by 70, so in a block 720 wide the
  // text gets the right-hand 580 and the left 140 stays free for the icons.
  return MenuWidgets::Label(scene, block, name + " Lines", "", 64,
                            {{0.0f, 0.0f}, {1.0f, 1.0f}, {70.0f, 0.0f}, {-140.0f, 0.0f}},
                            engine::TextAlignment::MIDDLE_LEFT);
}

ResultPanel BuildResultPanel(engine::Scene& scene, GameObject* canvas, DuckDropDirector& director,
                             GameUI& gameUI) {
  ResultPanel result;
  GameObject* card = nullptr;
  result.panel = Overlay(scene, canvas, "Result Panel", {1300.0f, 960.0f}, card);
  MenuWidgets::Label(scene, card, "Title", Locale::Text("duckdrop.timeUp"), 88,
                     Place::At({0.5f, 1.0f}, {0.0f, -90.0f}, {1100.0f, 120.0f}));
  // Places the slots at x = -180, 0 and 180. Each filled star lies exactly over its empty one, so
  // hiding the filled star reveals the outline.
  for (int i = 0; i < 3; ++i) {
    Place slot =
        Place::At({0.5f, 1.0f}, {(i - 1) * (STAR_SIDE + 30.0f), -250.0f}, {STAR_SIDE, STAR_SIDE});
    std::string number = std::to_string(i + 1);
    MenuWidgets::Picture(scene, card, "Star Slot " + number, "art/icon_star_empty.svg", slot);
    result.stars[i] =
        &MenuWidgets::Picture(scene, card, "Star " + number, "art/icon_star.svg", slot)
             ->gameObject();
  }
  // The four result texts are created empty for the director to fill. Their heights are fitted to
  // each other: the two-line rewards block, 152 high around -560, ends at -636, and the high score
  // line begins at -655. Another line in either block means moving what lies below it.
  director.evaluationScoreUI = IconLines(scene, card, "Score Result", -400.0f, {"art/duck.svg"});
  director.evaluationStarsAndMoneyUI =
      IconLines(scene, card, "Rewards", -560.0f, {"art/icon_star.svg", "art/icon_coin.svg"});
  director.evaluationHighScoreUI =
      MenuWidgets::Label(scene, card, "Result High Score", "", 44,
                         Place::At({0.5f, 1.0f}, {0.0f, -685.0f}, {1100.0f, 60.0f}));
  director.evaluationNotSavedUI = MenuWidgets::Label(
      scene, card, "Not Saved", "", 32, Place::At({0.5f, 1.0f}, {0.0f, -740.0f}, {1200.0f, 50.0f}));
  MenuWidgets::PanelButton(scene, card, "Play Again Button", Locale::Text("duckdrop.again"),
                           "art/icon_play.svg",
                           Place::At({0.5f, 0.0f}, {-250.0f, 110.0f}, {440.0f, 140.0f}))
      ->AddListener([director = DirectorRef(&director)] {
        // The same call as on the start card; the `onGameStart` callback hides this panel.
        if (director) director->StartGame();
      });
  MenuWidgets::Default(
      MenuWidgets::PanelButton(scene, card, "Result Map Button", Locale::Text("duckdrop.map"),
                               "art/icon_map.svg",
                               Place::At({0.5f, 0.0f}, {250.0f, 110.0f}, {440.0f, 140.0f})))
      ->AddListener([ui = engine::Ref<GameUI>(&gameUI)] {
        if (ui) ui->OnQuitToFromDuckDrop();
      });
  return result;
}

void WirePanels(DuckDropDirector& director, GameObject* start, GameObject* pause,
                const ResultPanel& result, engine::Slider* temperature) {
  using ObjectRef = engine::Ref<GameObject>;
  // Turned into handles before the lambdas below copy them with `[=]`; raw pointers would be
  // copied unchecked and could dangle when a callback runs later.
  ObjectRef startRef = start, pauseRef = pause, resultRef = result.panel;
  std::array<ObjectRef, 3> stars{result.stars[0], result.stars[1], result.stars[2]};
  auto show = [](const ObjectRef& object, bool shown) {
    if (object) object->SetActive(shown);
  };
  director.onInitialise.push_back([=] {
    show(startRef, true);
    show(resultRef, false);
  });
  // Hides all three panels whichever was open, since a game can start from the start card or from
  // the result card.
  director.onGameStart.push_back([=, slider = engine::Ref<engine::Slider>(temperature)] {
    show(startRef, false);
    show(resultRef, false);
    show(pauseRef, false);
    // Every game starts cold, as the director does.
    if (slider) slider->SetValueWithoutNotify(0.0f);
  });
  // The captured `director` handle shadows the reference parameter of the same name, so the
  // callback can tell whether the director still exists.
  director.onGameEvaluation.push_back([=, director = DirectorRef(&director)] {
    show(pauseRef, false);
    show(resultRef, true);
    int earned = director ? director->ScoreSystem().ThresholdsMet() : 0;
    // Sets all three stars each time, which also clears those of the previous game: with 2
    // thresholds met, stars 0 and 1 are shown and star 2 is hidden. Without a director the count
    // is 0 and all are hidden.
    for (int i = 0; i < 3; ++i) show(stars[i], i < earned);
  });
}

/// Escape pauses the game and resumes it again; on the start and result cards, which have no
/// game to pause, it goes back to the map.
void EscapeKeyFor(GameObject& canvas, DuckDropDirector& director, GameUI& gameUI, GameObject* start,
                  GameObject* pause, GameObject* result) {
  using ObjectRef = engine::Ref<GameObject>;
  canvas.AddComponent<EscapeKey>()->onEscape =
      [director = DirectorRef(&director), ui = engine::Ref<GameUI>(&gameUI),
       startRef = ObjectRef(start), pauseRef = ObjectRef(pause), resultRef = ObjectRef(result)] {
        if (!director || !pauseRef) return;
        auto shown = [](const ObjectRef& object) { return object && object->activeSelf(); };
        // Tested before the pause toggle, otherwise Escape would open the pause panel over a start
        // or result card.
        if (shown(startRef) || shown(resultRef)) {
          if (ui) ui->OnQuitToFromDuckDrop();
          return;
        }
        // Reads the state from the panel instead of keeping a flag, so Escape stays in step with
        // the pause and resume buttons. With the panel hidden, `open` is false: the panel is shown
        // and the director paused.
        const bool open = shown(pauseRef);
        pauseRef->SetActive(!open);
        director->Pause(!open);
      };
}

}  // namespace

void DuckDropHud::Build(engine::Scene& scene, DuckDropDirector& director) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* gameUI = canvas->AddComponent<GameUI>();
  gameUI->isDuckDrop = true;
  BuildTopBar(scene, canvas, director);
  engine::Slider* temperature = BuildTemperatureControl(scene, canvas, director);

  // The panels get a canvas of their own because the sorting order is set per canvas.
  GameObject* panels = scene.CreateGameObject("Panels Canvas");
  panels->AddComponent<engine::Canvas>()->SetSortingOrder(PANELS_CANVAS_ORDER);
  GameObject* start = BuildStartPanel(scene, panels, director);
  ResultPanel result = BuildResultPanel(scene, panels, director, *gameUI);
  GameObject* pause = BuildPausePanel(scene, panels, director, *gameUI);
  engine::Ref<GameObject> pauseRef = pause;
  // Lies on the lower canvas, so a visible cover takes the press first and the button cannot pause
  // while the start or result card is up.
  MenuWidgets::PanelButton(scene, canvas, "Pause Button", Locale::Text("duckdrop.pause"),
                           "art/icon_pause.svg",
                           Place::At({1.0f, 1.0f}, {-210.0f, -95.0f}, {380.0f, 130.0f}), 48)
      ->AddListener([director = DirectorRef(&director), pauseRef] {
        if (pauseRef) pauseRef->SetActive(true);
        if (director) director->Pause(true);
      });
  WirePanels(director, start, pause, result, temperature);
  EscapeKeyFor(*canvas, director, *gameUI, start, pause, result.panel);
}

}  // namespace glacium
