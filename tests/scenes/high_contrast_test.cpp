// Level 1 and the map, drawn headless in the high-contrast look, measured from their pixels:
// every label's ink against the pixels behind its letters (4.5:1), and every control's edge
// against the pixels around it (3:1), by WCAG relative luminance. What lies behind is read from
// a second picture of the same frame with the labels, or the controls, left out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "behaviours/state_behaviours.h"
#include "engine/anim/animator_subsystem.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input_subsystem.h"
#include "engine/physics/physics_subsystem.h"
#include "engine/platform/application.h"
#include "engine/render/colour_vision.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/render_subsystem.h"
#include "engine/render/window.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_subsystem.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "scenes/build_order.h"
#include "scenes/map_scene.h"
#include "scenes/scene_content.h"
#include "simulation/glacium_system.h"
#include "tests/engine/headless_window.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

using engine::Color;
using engine::ColourVision;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr float TEXT_CONTRAST = 4.5f;
constexpr float CONTROL_CONTRAST = 3.0f;
// A channel that moves by more than this when a widget is left out was drawn by the widget.
constexpr int DRAWN = 40;
// Letters are measured at the few worst pixels behind them, not the single worst: a snowflake
// drifting behind one letter's edge is no reason to fail a label.
constexpr double WORST_SHARE = 0.02;
// Scan lines across each side of a control, and how deep its edge may be, in pixels.
constexpr int SCANS_PER_SIDE = 12;
constexpr int EDGE_DEPTH = 6;

/// One frame as drawn, top row first.
struct Picture {
  std::vector<Color> pixels;
  Color At(int x, int row) const { return pixels[std::size_t(row) * WIDTH + std::size_t(x)]; }
};

bool Drawn(Color a, Color b) {
  auto apart = [](float p, float q) { return std::abs(p - q) * 255.0f > DRAWN; };
  return apart(a.r, b.r) || apart(a.g, b.g) || apart(a.b, b.b);
}

/// The measured figure of one label or control.
struct Figure {
  std::string screen;
  std::string kind;
  std::string name;
  float ratio = 0;
  float needed = 0;
};

/// Screen pixels of a widget's rectangle, clipped to the window: columns and top-first rows.
struct Box {
  int x0, x1, row0, row1;
  bool Empty() const { return x0 >= x1 || row0 >= row1; }
};

Box BoxOf(const engine::RectTransform& rect) {
  engine::Rect r = rect.screenRect();
  // Screen y runs up from the bottom; picture rows run down from the top.
  return {std::max(0, int(r.x)), std::min(WIDTH, int(r.x + r.width)),
          std::max(0, int(HEIGHT - (r.y + r.height))), std::min(HEIGHT, int(HEIGHT - r.y))};
}

/// A widget's name with its parent's, as "Level 2/Number": many labels share a name.
std::string NameOf(const engine::GameObject& object) {
  const engine::Transform* parent = object.transform().parent();
  return parent ? parent->gameObject().name() + "/" + object.name() : object.name();
}

class HighContrastScreens : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    std::string error;
    window_ = engine::testing_support::HeadlessWindow(WIDTH, HEIGHT, &error);
    ASSERT_TRUE(window_) << error;
    engine_.AddSubsystem(std::make_unique<engine::InputSubsystem>());
    engine_.AddSubsystem(std::make_unique<engine::PhysicsSubsystem>());
    engine_.AddSubsystem(std::make_unique<engine::AnimatorSubsystem>());
    engine_.AddSubsystem(std::make_unique<engine::RenderSubsystem>(*window_));
    engine_.AddSubsystem(std::make_unique<engine::UiSubsystem>(*window_));
    StateBehaviours::Register();
    RegisterScenes(engine_);
    engine::Application::SetHighContrast(true);
  }
  void TearDown() override {
    engine::Application::SetHighContrast(false);
    GameFlowTest::TearDown();
  }

  void Run(double seconds) {
    const int frames = int(seconds / engine::Engine::GAME_FRAME_SECONDS + 0.5);
    for (int i = 0; i < frames; ++i)
      engine_.RunFrame(engine::Engine::GAME_FRAME_SECONDS, i + 1 == frames);
  }

  /// The frame drawn again as it stands, time held still.
  Picture Draw() {
    engine_.RunFrame(0.0, true);
    Picture picture;
    picture.pixels.resize(std::size_t(WIDTH) * HEIGHT);
    std::vector<Uint32> raw(picture.pixels.size());
    EXPECT_EQ(SDL_RenderReadPixels(window_->renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888,
                                   raw.data(), WIDTH * 4),
              0)
        << SDL_GetError();
    for (std::size_t i = 0; i < raw.size(); ++i)
      picture.pixels[i] = {float((raw[i] >> 16) & 0xff) / 255.0f,
                           float((raw[i] >> 8) & 0xff) / 255.0f, float(raw[i] & 0xff) / 255.0f};
    return picture;
  }

  template <typename T>
  std::vector<T*> Shown() {
    std::vector<T*> found;
    for (const auto& object : engine_.activeScene().objects())
      if (object->activeInHierarchy())
        if (T* widget = object->GetComponent<T>(); widget && widget->enabled())
          found.push_back(widget);
    return found;
  }

  /// Each label's ink against the pixels behind its letters.
  void MeasureLabels(const std::string& screen, std::vector<Figure>& figures) {
    std::vector<engine::Text*> labels;
    for (engine::Text* text : Shown<engine::Text>())
      if (!text->text().empty() && text->color().a > 0.0f) labels.push_back(text);
    const Picture with = Draw();
    for (engine::Text* text : labels) {
      const Box box = BoxOf(*text->rectTransform());
      if (box.Empty()) continue;
      text->SetEnabled(false);
      const Picture behind = Draw();
      text->SetEnabled(true);
      std::vector<float> ratios;
      for (int row = box.row0; row < box.row1; ++row)
        for (int x = box.x0; x < box.x1; ++x)
          if (Drawn(with.At(x, row), behind.At(x, row)))
            ratios.push_back(ColourVision::ContrastRatio(text->color(), behind.At(x, row)));
      // A label under a closed panel or a hidden group draws nothing and is not seen.
      if (ratios.empty()) continue;
      std::sort(ratios.begin(), ratios.end());
      figures.push_back({screen, "label", NameOf(text->gameObject()),
                         ratios[std::size_t(double(ratios.size() - 1) * WORST_SHARE)],
                         TEXT_CONTRAST});
    }
  }

  /// Each control's edge: scanning in from each side of its rectangle, the strongest contrast
  /// within its first drawn pixels against what lies behind the first, the median of all scans.
  void MeasureControls(const std::string& screen, std::vector<Figure>& figures) {
    std::vector<engine::Selectable*> controls;
    for (engine::Selectable* control : Shown<engine::Selectable>())
      if (control->interactable()) controls.push_back(control);
    const Picture with = Draw();
    for (engine::Selectable* control : controls) {
      const Box box = BoxOf(*control->rectTransform());
      if (box.Empty()) continue;
      control->gameObject().SetActive(false);
      const Picture behind = Draw();
      control->gameObject().SetActive(true);
      std::vector<float> edges;
      auto scan = [&](int x, int row, int dx, int drow, int steps) {
        for (int i = 0; i < steps; ++i, x += dx, row += drow) {
          if (!Drawn(with.At(x, row), behind.At(x, row))) continue;
          const Color back = behind.At(x, row);
          float best = 0.0f;
          for (int d = 0; d < EDGE_DEPTH && i + d < steps; ++d)
            best = std::max(best,
                            ColourVision::ContrastRatio(with.At(x + d * dx, row + d * drow), back));
          edges.push_back(best);
          return;
        }
      };
      const int w = box.x1 - box.x0;
      const int h = box.row1 - box.row0;
      for (int k = 1; k <= SCANS_PER_SIDE; ++k) {
        const int x = box.x0 + w * k / (SCANS_PER_SIDE + 1);
        const int row = box.row0 + h * k / (SCANS_PER_SIDE + 1);
        scan(x, box.row0, 0, 1, h / 2);
        scan(x, box.row1 - 1, 0, -1, h / 2);
        scan(box.x0, row, 1, 0, w / 2);
        scan(box.x1 - 1, row, -1, 0, w / 2);
      }
      if (edges.empty()) continue;
      std::nth_element(edges.begin(), edges.begin() + long(edges.size() / 2), edges.end());
      figures.push_back({screen, "control", NameOf(control->gameObject()), edges[edges.size() / 2],
                         CONTROL_CONTRAST});
    }
  }

  static void Check(const std::vector<Figure>& figures) {
    // The table goes to the test's output, for the record of what was measured.
    std::cout << "| screen | kind | name | contrast | needed |\n|---|---|---|---|---|\n";
    for (const Figure& f : figures) {
      std::cout << "| " << f.screen << " | " << f.kind << " | " << f.name << " | " << std::fixed
                << std::setprecision(2) << f.ratio << " | " << f.needed << " |\n";
      EXPECT_GE(f.ratio, f.needed) << f.screen << ": the " << f.kind << " " << f.name;
    }
  }

  std::unique_ptr<engine::Window> window_;
};

TEST_F(HighContrastScreens, LevelOneLabelsAndControlsStandOutFromWhatIsBehindThem) {
  LevelCatalog::Result level = LevelCatalog::Find(SceneContent::root(), 1);
  ASSERT_TRUE(level.level) << level.error;
  ASSERT_TRUE(engine_.LoadSceneNow(MapScene::NAME));
  engine_.activeScene()
      .CreateGameObject("LevelLauncher")
      ->AddComponent<LevelLauncher>(std::move(*level.level));
  // Ten seconds in, riders are on the ice, the front has calved and the first hint is up.
  Run(10.0);
  std::vector<Figure> figures;
  MeasureLabels("level 1", figures);
  MeasureControls("level 1", figures);
  EXPECT_GE(figures.size(), 8u) << "too few widgets drawn to judge the screen";
  Check(figures);
}

// Flipped in the pause menu, the look changes on the level behind it at once, though no model
// step redraws the sheet while it stands still; and flipped back, the outlines go.
TEST_F(HighContrastScreens, TheSwitchChangesAStillLevelAtOnce) {
  engine::Application::SetHighContrast(false);
  LevelCatalog::Result level = LevelCatalog::Find(SceneContent::root(), 1);
  ASSERT_TRUE(level.level) << level.error;
  ASSERT_TRUE(engine_.LoadSceneNow(MapScene::NAME));
  engine_.activeScene()
      .CreateGameObject("LevelLauncher")
      ->AddComponent<LevelLauncher>(std::move(*level.level));
  Run(2.0);
  auto* system = engine_.activeScene().Find("Glacium System")->GetComponent<GlaciumSystem>();
  auto* outlines =
      engine_.activeScene().Find("Contrast Outlines")->GetComponent<engine::MeshFilter>();
  ASSERT_NE(outlines, nullptr);
  auto drawn = [&] { return outlines->mesh() ? outlines->mesh()->vertices().size() : 0u; };
  EXPECT_EQ(drawn(), 0u);
  system->runSimulation = false;
  const Picture normal = Draw();
  engine::Application::SetHighContrast(true);
  const Picture high = Draw();
  EXPECT_GT(drawn(), 0u);
  int changed = 0;
  for (std::size_t i = 0; i < normal.pixels.size(); ++i)
    changed += Drawn(normal.pixels[i], high.pixels[i]) ? 1 : 0;
  EXPECT_GT(changed, WIDTH * HEIGHT / 10) << "the sea, the bed and the outlines";
  engine::Application::SetHighContrast(false);
  Draw();
  EXPECT_EQ(drawn(), 0u);
}

TEST_F(HighContrastScreens, MapLabelsAndControlsStandOutFromWhatIsBehindThem) {
  ASSERT_TRUE(engine_.LoadSceneNow(MapScene::NAME));
  Run(1.0);
  std::vector<Figure> figures;
  MeasureLabels("map", figures);
  MeasureControls("map", figures);
  EXPECT_GE(figures.size(), 8u) << "too few widgets drawn to judge the screen";
  Check(figures);
}

}  // namespace
}  // namespace glacium
