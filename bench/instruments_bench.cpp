// What the classroom instruments add to a frame at 1280x720 on the headless software renderer:
// three graphs of a full series and the thickness probe's reading on a 300-block sheet. The same
// canvas is drawn with the instruments hidden and shown; the difference is their cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_subsystem.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_subsystem.h"
#include "instruments/instruments_panel.h"
#include "instruments/science_series.h"
#include "instruments/series_graph.h"
#include "simulation/sheet_measures.h"

namespace {

using namespace engine;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int BLOCKS = 300;

// The anchor sits at the parent's centre, so `position` is an offset from there. Passing a parent
// is required, since its transform is dereferenced.
GameObject* Widget(Scene& scene, GameObject* parent, const char* name, Vector2 position,
                   Vector2 size) {
  GameObject* object = scene.CreateGameObject(name);
  object->transform().SetParent(&parent->transform(), false);
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return object;
}

// Holds the scene that both benchmarks share. Members are destroyed in reverse order, so `ui` and
// `render`, which were built on `*window`, go before the window does.
struct World {
  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<RenderSubsystem> render;
  std::unique_ptr<UiSubsystem> ui;
  glacium::ScienceSeries series;
  std::vector<glacium::IceBlock> sheet;
  GameObject* instruments = nullptr;
  Text* probe = nullptr;
  float probeX = 0.0f;

  World() {
    Window::Settings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.headless = true;
    std::string error;
    window = Window::Create(settings, &error);
    if (!window) std::abort();
    engine = std::make_unique<Engine>();
    render = std::make_unique<RenderSubsystem>(*window);
    ui = std::make_unique<UiSubsystem>(*window);
    Scene& scene = engine->activeScene();
    GameObject* canvas = scene.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    Widget(scene, canvas, "Other", {0, 300}, {800, 80})->AddComponent<Text>()->SetText("A level");

    instruments = Widget(scene, canvas, "Instruments", {500, 0}, {840, 660});
    // Entry g here is paired with entry g of the panel's axes, so the two orders must agree.
    const glacium::SeriesGraph::Field fields[] = {&glacium::ScienceSeries::Sample::groundingLineX,
                                                  &glacium::ScienceSeries::Sample::iceVolume,
                                                  &glacium::ScienceSeries::Sample::seaLevelChange};
    // Graph centres lie at y = 200, 78 and -44; a pitch of 122 with a height of 106 leaves a gap
    // of 16.
    for (int g = 0; g < 3; ++g) {
      auto* graph =
          Widget(scene, instruments, "Graph", {150, 200.0f - 122.0f * float(g)}, {390, 106})
              ->AddComponent<glacium::SeriesGraph>();
      graph->Show(&series, fields[g], glacium::InstrumentsPanel::Axes()[g]);
    }
    probe = Widget(scene, instruments, "Probe", {0, -250}, {780, 46})->AddComponent<Text>();
    probe->SetFontSize(27);

    // Filled to capacity, so the graphs draw their longest series. Sample 4, for example, has t =
    // 2 and a third value of 798.
    for (std::size_t i = 0; i < series.Capacity(); ++i) {
      float t = float(i) * 0.5f;
      series.Push({t, 30.0f + std::sin(t * 0.1f), 800.0f - t, 0.0001f * t});
    }
    for (int i = 0; i < BLOCKS; ++i) {
      glacium::IceBlock block;
      block.westWall = float(i);
      block.eastWall = float(i + 1);
      block.center = float(i) + 0.5f;
      // Falls from 4 to 1.01 at block 299; a sheet of more than 400 blocks would reach zero
      // thickness.
      block.thickness = 4.0f - 0.01f * float(i);
      // Grounded blocks keep their base at -1. Floating ones show a tenth of their thickness:
      // block 150 is 2.5 thick, with its surface at 0.25 and its base at -2.25.
      block.elevation = i < 150 ? block.thickness - 1.0f : 0.1f * block.thickness;
      block.grounded = i < 150;
      sheet.push_back(block);
    }
    // Warm-up must come last, as Frame() uses the probe and the sheet.
    for (int i = 0; i < 30; ++i) Frame();
  }

  // The probe's reading moves along the sheet, so its caption is rendered afresh.
  void ReadProbe() {
    // Wraps within the sheet's 0 to 300 span: 299.9 moves on to 0.27.
    probeX = std::fmod(probeX + 0.37f, float(BLOCKS));
    probe->SetText(glacium::InstrumentsPanel::ProbeCaption(
        probeX, glacium::SheetMeasures::Probe(sheet, probeX)));
  }

  // The probe's text is set before the UI is drawn, so it appears in the same frame. Hidden
  // instruments skip the reading, which keeps its cost out of the baseline.
  void Frame() {
    engine->RunFrame(1.0 / 60.0);
    if (instruments->activeSelf()) ReadProbe();
    render->PrepareFrame();
    render->SubmitFrame();
    ui->Render();
    window->Present();
  }
};

// Built on the first call, which both benchmarks make before their timed loop, so setup is not
// measured.
World& TheWorld() {
  static World world;
  return world;
}

void BM_FrameWithoutInstruments(benchmark::State& state) {
  World& world = TheWorld();
  // The world outlives each run, so visibility is set every time.
  world.instruments->SetActive(false);
  for (auto _ : state) world.Frame();
}
BENCHMARK(BM_FrameWithoutInstruments)->Unit(benchmark::kMillisecond);

void BM_FrameWithInstruments(benchmark::State& state) {
  World& world = TheWorld();
  world.instruments->SetActive(true);
  for (auto _ : state) world.Frame();
  // Runs after the timed loop; the extra frame follows the request so that there is one to
  // capture.
  if (const char* png = std::getenv("GLACIUM_BENCH_PNG")) {
    world.window->RequestScreenshot(png);
    world.Frame();
  }
}
BENCHMARK(BM_FrameWithInstruments)->Unit(benchmark::kMillisecond);

}  // namespace
