// A busy frame at 1280x720 on the headless software renderer: 300 sprites, one mesh of 4000
// triangles, 200 particles and 40 widgets. The engine's own work (update, culling, sorting,
// building geometry) and the rasteriser's (SDL drawing the batch) are measured apart, the
// widgets' drawing on its own, and heap allocations are counted per frame. Set GLACIUM_BENCH_PNG to
// a file name to also write the frame as a PNG.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_subsystem.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_subsystem.h"

namespace {

using namespace engine;

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int SPRITES = 300;
constexpr int MESH_COLUMNS = 50;  // 50 x 40 cells of two triangles: 4000 triangles
constexpr int MESH_ROWS = 40;
constexpr int PARTICLES = 200;
constexpr int WIDGET_ROWS = 10;  // each row: a label, a button, a slider and a toggle
constexpr double FRAME = 1.0 / 60.0;

// A soft disc in `color`, so overlapping sprites show their order.
std::shared_ptr<Texture2D> Disc(Color color) {
  constexpr int SIDE = 64;
  auto texture = std::make_shared<Texture2D>(SIDE, SIDE);
  for (int y = 0; y < SIDE; ++y)
    for (int x = 0; x < SIDE; ++x) {
      float dx = (x + 0.5f) / SIDE - 0.5f, dy = (y + 0.5f) / SIDE - 0.5f;
      float r = std::sqrt(dx * dx + dy * dy) * 2.0f;
      float shade = 1.0f - 0.4f * r;
      texture->SetPixel(
          x, y,
          r > 1.0f ? Color::Clear() : Color{color.r * shade, color.g * shade, color.b * shade});
    }
  texture->Apply();
  return texture;
}

// An ice sheet seen from the side: a dome over a flat bed, white at the top, blue at the base.
std::shared_ptr<Mesh> IceSheet() {
  std::vector<Vector3> vertices;
  std::vector<Color> colors;
  for (int row = 0; row <= MESH_ROWS; ++row)
    for (int col = 0; col <= MESH_COLUMNS; ++col) {
      float u = float(col) / MESH_COLUMNS, v = float(row) / MESH_ROWS;
      float surface = 3.0f * std::sqrt(std::max(0.0f, 1.0f - (2 * u - 1) * (2 * u - 1)));
      vertices.push_back({-8.0f + 16.0f * u, -4.5f + (0.5f + surface) * v, 0});
      colors.push_back(Color::Lerp({0.45f, 0.65f, 0.9f}, {0.97f, 0.98f, 1.0f}, v));
    }
  std::vector<int> indices;
  for (int row = 0; row < MESH_ROWS; ++row)
    for (int col = 0; col < MESH_COLUMNS; ++col) {
      int i = row * (MESH_COLUMNS + 1) + col;
      int up = i + MESH_COLUMNS + 1;
      indices.insert(indices.end(), {i, i + 1, up + 1, i, up + 1, up});
    }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(std::move(vertices));
  mesh->SetColors(std::move(colors));
  mesh->SetIndices(std::move(indices), Mesh::Topology::TRIANGLES);
  return mesh;
}

// A widget at `x`, `y` (reference pixels from the canvas's bottom-left) of the given size.
template <typename T>
T* AddWidget(Scene& scene, GameObject& canvas, float x, float y, float width, float height) {
  GameObject* object = scene.CreateGameObject("widget");
  object->transform().SetParent(&canvas.transform());
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0});
  rect->SetPivot({0, 0});
  rect->SetAnchoredPosition({x, y});
  rect->SetSizeDelta({width, height});
  return object->AddComponent<T>();
}

void AddWidgets(Scene& scene) {
  GameObject* canvas = scene.CreateGameObject("Canvas");
  canvas->AddComponent<Canvas>();
  for (int row = 0; row < WIDGET_ROWS; ++row) {
    float y = 60.0f + row * 100.0f;
    AddWidget<Text>(scene, *canvas, 40, y, 260, 70)->SetText("Snowfall " + std::to_string(row));
    AddWidget<Button>(scene, *canvas, 320, y, 180, 70);
    AddWidget<Slider>(scene, *canvas, 1380, y, 360, 70)->SetValue(row / 9.0f);
    AddWidget<Toggle>(scene, *canvas, 1780, y, 70, 70)->SetIsOn(row % 2 == 0);
  }
}

struct World {
  std::unique_ptr<Window> window;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<RenderSubsystem> render;
  std::unique_ptr<UiSubsystem> ui;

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
    Random::InitState(1);
    SortingLayers::Reset();
    SortingLayers::Add("Ice");
    SortingLayers::Add("Creatures");
    Scene& scene = engine->activeScene();

    auto* camera = scene.CreateGameObject("Main Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(5.0f);

    GameObject* ice = scene.CreateGameObject("ice");
    ice->AddComponent<MeshFilter>()->SetMesh(IceSheet());
    ice->AddComponent<MeshRenderer>()->SetSortingLayerName("Ice");

    const std::shared_ptr<Texture2D> discs[] = {Disc({0.1f, 0.1f, 0.15f}), Disc({1, 0.8f, 0.1f}),
                                                Disc({0.9f, 0.4f, 0.2f})};
    for (int i = 0; i < SPRITES; ++i) {
      GameObject* object = scene.CreateGameObject("sprite");
      // A tenth of them lie beyond the view and are culled.
      float x = i % 10 == 0 ? Random::Range(12.0f, 20.0f) : Random::Range(-8.5f, 8.5f);
      object->transform().SetPosition({x, Random::Range(-4.5f, 4.5f), 0});
      object->transform().SetRotation(Random::Range(0.0f, 360.0f));
      auto* sprite = object->AddComponent<SpriteRenderer>();
      sprite->SetSprite(Sprite::Create(discs[i % 3], {0.5f, 0.5f}, 128.0f));
      sprite->SetSortingLayerName(i % 2 ? "Creatures" : "Default");
      sprite->SetSortingOrder(Random::Range(0, 5));
      sprite->SetFlipX(i % 4 == 0);
    }

    GameObject* snow = scene.CreateGameObject("snow");
    snow->transform().SetPosition({0, 5.2f, 0});
    auto* particles = snow->AddComponent<ParticleSystem>();
    particles->shape = ParticleSystem::Shape::LINE;
    particles->shapeSize = {17.0f, 0.0f};
    particles->SetEmissionRate(400.0f);
    particles->maxParticles = PARTICLES;
    particles->startLifetime = 4.0f;
    particles->startSpeed = 0.0f;
    particles->startSize = 0.06f;
    particles->gravity = {0.0f, -1.5f};
    particles->SetSortingLayerName("Creatures");

    AddWidgets(scene);

    for (int i = 0; i < 120; ++i) Frame();  // fills the particle system, sizes every buffer
  }

  void Frame() {
    engine->RunFrame(FRAME);
    render->PrepareFrame();
    render->SubmitFrame();
    ui->Render();
    window->Present();
  }
};

World& TheWorld() {
  static World world;
  return world;
}

void BM_EngineSide(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state) {
    world.engine->RunFrame(FRAME);
    world.render->PrepareFrame();
  }
  state.counters["drawn"] = world.render->stats().drawn;
  state.counters["triangles"] = double(world.render->stats().triangles);
  state.counters["drawCalls"] = double(world.render->stats().drawCalls);
}
BENCHMARK(BM_EngineSide)->Unit(benchmark::kMicrosecond);

void BM_Rasteriser(benchmark::State& state) {
  World& world = TheWorld();
  world.render->PrepareFrame();
  for (auto _ : state) {
    world.render->SubmitFrame();
    world.window->Present();
  }
}
BENCHMARK(BM_Rasteriser)->Unit(benchmark::kMillisecond);

// The widgets' layout and drawing, text from its cache, over the drawn world.
void BM_Widgets(benchmark::State& state) {
  World& world = TheWorld();
  for (auto _ : state) world.ui->Render();
}
BENCHMARK(BM_Widgets)->Unit(benchmark::kMillisecond);

// The whole frame, with the time split into the two parts and the heap allocations counted.
void BM_WholeFrame(benchmark::State& state) {
  World& world = TheWorld();
  double engineSeconds = 0, rasterSeconds = 0;
  long long renderAllocations = 0, frameAllocations = 0;
  const double frequency = double(SDL_GetPerformanceFrequency());
  for (auto _ : state) {
    long long before = bench::allocations.load();
    Uint64 t0 = SDL_GetPerformanceCounter();
    world.engine->RunFrame(FRAME);
    long long afterUpdate = bench::allocations.load();
    world.render->PrepareFrame();
    Uint64 t1 = SDL_GetPerformanceCounter();
    world.render->SubmitFrame();
    world.ui->Render();
    world.window->Present();
    Uint64 t2 = SDL_GetPerformanceCounter();
    long long after = bench::allocations.load();
    engineSeconds += double(t1 - t0) / frequency;
    rasterSeconds += double(t2 - t1) / frequency;
    renderAllocations += after - afterUpdate;
    frameAllocations += after - before;
  }
  double frames = double(state.iterations());
  state.counters["engine_ms"] = engineSeconds * 1000.0 / frames;
  state.counters["raster_ms"] = rasterSeconds * 1000.0 / frames;
  state.counters["render_allocs_per_frame"] = double(renderAllocations) / frames;
  state.counters["frame_allocs_per_frame"] = double(frameAllocations) / frames;

  if (const char* png = std::getenv("GLACIUM_BENCH_PNG")) {
    world.window->RequestScreenshot(png);
    world.Frame();
  }
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
