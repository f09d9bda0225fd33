// Whole frames of the game, headless on the software renderer: level 1 with its riders out and
// the ice calving, a Greenland level and the level map, each at 1280x720 and 1920x1080. Every
// case runs in a fresh process of its own (this program started again with --case), so peak
// memory and load times are those of a real start. Prints p50 and p95 milliseconds per frame,
// frames per second, the split between the game's update and the drawing, peak RSS, the scene's
// load time and the time to the first intro frame. With --renderer the cases run in a window
// drawn by that renderer instead (this needs a display, or xvfb-run).
//
//   frame_bench [--frames N]                every case, as a table
//   frame_bench --renderer accelerated      the same in windows drawn by the GPU's renderer
//   frame_bench --case level1 1280x720      one case, one line (for a profiler)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "behaviours/state_behaviours.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/subsystem.h"
#include "engine/platform/runtime.h"
#include "engine/render/window.h"
#include "play/level_catalog.h"
#include "play/level_launcher.h"
#include "progress/prefs_manager.h"
#include "scenes/build_order.h"
#include "scenes/scene_content.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double FRAME_DT = 1.0 / 60.0;
constexpr std::uint32_t SEED = 17;
constexpr int DEFAULT_FRAMES = 300;
// A level's first two seconds: the camera frames the sheet and the riders come out.
constexpr int OPENING_FRAMES = 120;

struct Scene {
  const char* key;
  const char* title;
  int level;          // 0: not a level
  const char* start;  // scene to open when not a level
  int warmupFrames;   // frames run before timing, so the scene is in full swing
};

// Level 1 needs some seconds before its riders are out on the ice and bergs break off.
constexpr Scene SCENES[] = {
    {"level1", "level 1", 1, nullptr, 600},
    {"greenland", "Greenland level 9", 9, nullptr, 600},
    {"map", "map", 0, "Map", 60},
};
// Not a scene: what any frame must cost at least, one opaque and one blended full-screen layer.
constexpr Scene REFERENCE = {"reference", "reference frame", 0, nullptr, 30};
constexpr const char* SIZES[] = {"1280x720", "1920x1080"};
// Peak memory a level may take at the larger size, printed beside the figures.
constexpr int AIMED_PEAK_MB = 64;

double Seconds(Clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

double NowSeconds() {
  return Seconds(Clock::now().time_since_epoch());
}

/// Notes the moments inside a frame: every update hook of the frame has run when the last
/// subsystem's AfterLateUpdate is called, and the frame has been presented after its Render.
class FrameMarks : public engine::Subsystem {
 public:
  void AfterLateUpdate() override { updated = Clock::now(); }
  void Render() override { drawn = Clock::now(); }
  Clock::time_point updated;
  Clock::time_point drawn;
};

struct Result {
  double p50 = 0, p95 = 0, max = 0, mean = 0, update = 0, draw = 0, load = 0, firstFrame = 0;
  // The level's opening: the OPENING_FRAMES after its load frames, as the camera frames the sheet.
  double openP50 = 0, openP95 = 0, openMax = 0;
  long peakKb = 0;
};

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  size_t index = size_t(p * double(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

double Mean(const std::vector<double>& values) {
  return std::accumulate(values.begin(), values.end(), 0.0) /
         double(std::max<size_t>(1, values.size()));
}

struct Timings {
  std::vector<double> totals, updates, draws;  // milliseconds, one a frame
};

Timings TimeFrames(engine::Engine& engine, const FrameMarks& mark, int count) {
  Timings timings;
  for (int i = 0; i < count; ++i) {
    Clock::time_point start = Clock::now();
    engine.RunFrame(FRAME_DT);
    Clock::time_point end = Clock::now();
    timings.totals.push_back(Seconds(end - start) * 1000.0);
    timings.draws.push_back(Seconds(mark.drawn - mark.updated) * 1000.0);
    timings.updates.push_back(timings.totals.back() - timings.draws.back());
  }
  return timings;
}

long PeakKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// One line of figures for the parent process; the game's log shares stdout, so it comes last.
void PrintResult(const Result& r) {
  std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.4f %.4f %.3f %.3f %.3f %ld\n", r.p50, r.p95, r.max,
              r.mean, r.update, r.draw, r.load, r.firstFrame, r.openP50, r.openP95, r.openMax,
              r.peakKb);
}

const Scene* FindScene(const std::string& key) {
  if (key == REFERENCE.key) return &REFERENCE;
  for (const Scene& scene : SCENES)
    if (key == scene.key) return &scene;
  return nullptr;
}

SDL_Texture* FullScreenLayer(SDL_Renderer* renderer, int width, int height, Uint8 alpha) {
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return nullptr;
  std::vector<Uint32> pixels(size_t(width) * size_t(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[size_t(y) * size_t(width) + size_t(x)] =
          Uint32(alpha) << 24 | Uint32(x & 0xff) << 16 | Uint32(y & 0xff) << 8 | 0x80;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
  SDL_SetTextureBlendMode(texture, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return texture;
}

/// Times the reference frame drawn the way the game draws: clear, two layers, present.
int RunReference(engine::Window& window, int frames) {
  SDL_Renderer* renderer = window.renderer();
  SDL_Texture* opaque = FullScreenLayer(renderer, window.width(), window.height(), 255);
  SDL_Texture* blended = FullScreenLayer(renderer, window.width(), window.height(), 128);
  if (!opaque || !blended) return 1;
  std::vector<double> totals;
  for (int i = 0; i < REFERENCE.warmupFrames + frames; ++i) {
    Clock::time_point start = Clock::now();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, opaque, nullptr, nullptr);
    SDL_RenderCopy(renderer, blended, nullptr, nullptr);
    window.Present();
    if (i >= REFERENCE.warmupFrames) totals.push_back(Seconds(Clock::now() - start) * 1000.0);
  }
  SDL_DestroyTexture(opaque);
  SDL_DestroyTexture(blended);
  Result result;
  result.p50 = result.openP50 = Percentile(totals, 0.50);
  result.p95 = result.openP95 = Percentile(totals, 0.95);
  result.max = result.openMax = Percentile(totals, 1.0);
  result.mean = result.draw = Mean(totals);
  result.peakKb = PeakKb();
  PrintResult(result);
  return 0;
}

/// Runs one case in this process; prints one line of numbers, or returns non-zero.
int RunCase(const Scene& scene, const std::string& size, int frames, double spawnedAt,
            const std::string& renderer) {
  engine::Runtime::Options options;
  options.headless = renderer.empty();
  options.softwareRenderer = renderer == "software";
  if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2) return 2;
  options.frameDt = FRAME_DT;
  engine::Random::InitState(SEED);
  glacium::SceneContent::SetRoot(std::string(GLACIUM_SOURCE_DIR) + "/content");
  std::filesystem::path prefs =
      std::filesystem::temp_directory_path() / ("frame_bench_prefs_" + std::to_string(getpid()));
  glacium::PrefsManager::Open(prefs);

  engine::Runtime runtime(std::move(options));
  std::string error;
  if (!runtime.Open(&error)) {
    std::fprintf(stderr, "frame_bench: %s\n", error.c_str());
    return 1;
  }
  // SDL falls back to its software renderer where there is no GPU driver: say which one drew.
  SDL_RendererInfo info{};
  if (!options.headless && SDL_GetRendererInfo(runtime.window().renderer(), &info) == 0)
    std::fprintf(stderr, "frame_bench: %s at %s drawn by SDL's %s renderer\n", scene.key,
                 size.c_str(), info.name);
  if (&scene == &REFERENCE) return RunReference(runtime.window(), frames);
  auto marks = std::make_unique<FrameMarks>();
  FrameMarks& mark = *marks;
  engine::Engine& engine = runtime.engine();
  engine.AddSubsystem(std::move(marks));
  glacium::StateBehaviours::Register();
  glacium::RegisterScenes(engine);

  Result result;
  const std::string target = scene.level ? "TestScene" : scene.start;
  engine.LoadSceneNow(scene.level ? glacium::FIRST_SCENE : scene.start);
  if (scene.level) {
    auto found =
        glacium::LevelCatalog::Find(std::string(GLACIUM_SOURCE_DIR) + "/content", scene.level);
    if (!found.level) {
      std::fprintf(stderr, "frame_bench: level %d: %s\n", scene.level, found.error.c_str());
      return 1;
    }
    engine.activeScene()
        .CreateGameObject("LevelLauncher")
        ->AddComponent<glacium::LevelLauncher>(std::move(*found.level));
  }
  Clock::time_point loadStart = Clock::now();
  engine.RunFrame(FRAME_DT);
  // When the intro's first frame was shown, before the level that frame asks for is built.
  result.firstFrame = Seconds(mark.drawn.time_since_epoch()) - spawnedAt;
  // A level is loaded at the end of the frame its launcher runs in: the load is that scene
  // change and the new scene's first frame.
  if (scene.level) loadStart = mark.drawn;
  if (engine.activeScene().name() != target) {
    std::fprintf(stderr, "frame_bench: %s did not open\n", target.c_str());
    return 1;
  }
  if (scene.level) engine.RunFrame(FRAME_DT);
  result.load = Seconds(Clock::now() - loadStart);

  Timings opening = TimeFrames(engine, mark, OPENING_FRAMES);
  result.openP50 = Percentile(opening.totals, 0.50);
  result.openP95 = Percentile(opening.totals, 0.95);
  result.openMax = Percentile(opening.totals, 1.0);
  for (int i = OPENING_FRAMES; i < scene.warmupFrames; ++i) engine.RunFrame(FRAME_DT);
  Timings steady = TimeFrames(engine, mark, frames);
  result.p50 = Percentile(steady.totals, 0.50);
  result.p95 = Percentile(steady.totals, 0.95);
  result.max = Percentile(steady.totals, 1.0);
  result.mean = Mean(steady.totals);
  result.update = Mean(steady.updates);
  result.draw = Mean(steady.draws);
  result.peakKb = PeakKb();
  std::filesystem::remove(prefs);
  if (engine.activeScene().name() != target) {
    std::fprintf(stderr, "frame_bench: left %s during the run\n", target.c_str());
    return 1;
  }
  PrintResult(result);
  return 0;
}

/// Starts this program again for one case and reads its line.
bool SpawnCase(const Scene& scene, const char* size, int frames, const std::string& renderer,
               Result& result) {
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string framesText = std::to_string(frames);
  char spawnedAt[32];
  std::snprintf(spawnedAt, sizeof spawnedAt, "%.6f", NowSeconds());
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::vector<char*> argv = {self.data(),
                             const_cast<char*>("--case"),
                             const_cast<char*>(scene.key),
                             const_cast<char*>(size),
                             const_cast<char*>("--frames"),
                             framesText.data(),
                             const_cast<char*>("--spawned-at"),
                             spawnedAt};
  std::string rendererText = renderer;
  if (!renderer.empty()) {
    argv.push_back(const_cast<char*>("--renderer"));
    argv.push_back(rendererText.data());
  }
  argv.push_back(nullptr);
  pid_t child = 0;
  int failed = posix_spawn(&child, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (failed) {
    close(out[0]);
    return false;
  }
  std::string line;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) line.append(buffer, size_t(n));
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  // The game's log shares the output; the figures are the last line.
  while (!line.empty() && line.back() == '\n') line.pop_back();
  size_t lastLine = line.rfind('\n');
  const char* figures = line.c_str() + (lastLine == std::string::npos ? 0 : lastLine + 1);
  return std::sscanf(figures, "%lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %lf %ld", &result.p50,
                     &result.p95, &result.max, &result.mean, &result.update, &result.draw,
                     &result.load, &result.firstFrame, &result.openP50, &result.openP95,
                     &result.openMax, &result.peakKb) == 12;
}

int RunAll(int frames, const std::string& renderer) {
  if (renderer.empty())
    std::printf("Frames on the headless software renderer, %d frames a case, one process each\n\n",
                frames);
  else
    std::printf("Frames in a window, %s renderer, %d frames a case, one process each\n\n",
                renderer.c_str(), frames);
  std::printf(
      "| scene | size | opening p50 / p95 / max ms | steady p50 / p95 / max ms | opening max "
      "/ ref | steady p50 / ref | fps | update ms | draw ms | peak RSS MB | load s |\n"
      "|---|---|---|---|---|---|---|---|---|---|---|\n");
  constexpr size_t SIZE_COUNT = std::size(SIZES);
  Result references[SIZE_COUNT];
  for (size_t i = 0; i < SIZE_COUNT; ++i) {
    if (!SpawnCase(REFERENCE, SIZES[i], frames, renderer, references[i])) {
      std::fprintf(stderr, "frame_bench: the reference frame at %s failed\n", SIZES[i]);
      return 1;
    }
    const Result& r = references[i];
    std::printf("| %s | %s | | %.2f / %.2f / %.2f | 1 | 1 | %.0f | | %.2f | %.0f | |\n",
                REFERENCE.title, SIZES[i], r.p50, r.p95, r.max, 1000.0 / r.mean, r.draw,
                double(r.peakKb) / 1024.0);
  }
  double firstFrame = 0.0;
  std::string peaksAtLarge;
  for (const Scene& scene : SCENES)
    for (size_t i = 0; i < SIZE_COUNT; ++i) {
      Result r;
      if (!SpawnCase(scene, SIZES[i], frames, renderer, r)) {
        std::fprintf(stderr, "frame_bench: the %s case at %s failed\n", scene.key, SIZES[i]);
        return 1;
      }
      if (std::strcmp(scene.key, "level1") == 0 && i == 0) firstFrame = r.firstFrame;
      if (i + 1 == SIZE_COUNT) {
        char peak[96];
        std::snprintf(peak, sizeof peak, "%s%s %.0f MB", peaksAtLarge.empty() ? "" : ", ",
                      scene.title, double(r.peakKb) / 1024.0);
        peaksAtLarge += peak;
      }
      const Result& ref = references[i];
      std::printf(
          "| %s | %s | %.2f / %.2f / %.2f | %.2f / %.2f / %.2f | %.1f | %.1f | %.0f | %.2f | %.1f "
          "| %.0f | %.2f |\n",
          scene.title, SIZES[i], r.openP50, r.openP95, r.openMax, r.p50, r.p95, r.max,
          r.openMax / ref.p50, r.p50 / ref.p50, 1000.0 / r.mean, r.update, r.draw,
          double(r.peakKb) / 1024.0, r.load);
      std::fflush(stdout);
    }
  std::printf("\nFirst intro frame after the start: %.2f s (at %s)\n", firstFrame, SIZES[0]);
  std::printf("Peak RSS at %s: %s (aimed at: at most %d MB)\n", SIZES[SIZE_COUNT - 1],
              peaksAtLarge.c_str(), AIMED_PEAK_MB);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = DEFAULT_FRAMES;
  std::string caseScene, caseSize, renderer;
  double spawnedAt = NowSeconds();
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      frames = std::max(1, std::atoi(argv[++i]));
    } else if (arg == "--case" && i + 2 < argc) {
      caseScene = argv[++i];
      caseSize = argv[++i];
    } else if (arg == "--spawned-at" && i + 1 < argc) {
      spawnedAt = std::atof(argv[++i]);
    } else if (arg == "--renderer" && i + 1 < argc &&
               (std::strcmp(argv[i + 1], "software") == 0 ||
                std::strcmp(argv[i + 1], "accelerated") == 0)) {
      renderer = argv[++i];
    } else {
      std::fprintf(stderr,
                   "usage: frame_bench [--frames N] [--renderer software|accelerated] "
                   "[--case level1|greenland|map|reference WxH]\n");
      return 2;
    }
  }
  if (caseScene.empty()) return RunAll(frames, renderer);
  const Scene* scene = FindScene(caseScene);
  if (!scene) {
    std::fprintf(stderr, "frame_bench: no case %s\n", caseScene.c_str());
    return 2;
  }
  return RunCase(*scene, caseSize, frames, spawnedAt, renderer);
}
