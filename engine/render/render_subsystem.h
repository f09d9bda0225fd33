#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/subsystem.h"
#include "engine/render/backdrop_cache.h"
#include "engine/render/geometry_batch.h"

namespace engine {

class Renderer;
struct RenderView;
class Scene;
class Window;

/// Draws the world each frame: clears to the main camera's background colour, then draws the
/// enabled renderers of the loaded scenes that the camera sees, by sorting layer, sorting order
/// and creation. It does not present; `FramePresenter`, last in the loop, does, so overlays can
/// draw between the two.
class RenderSubsystem : public Subsystem {
 public:
  /// What the last frame drew.
  struct Stats {
    int renderers = 0;  // enabled renderers in the loaded scenes
    int drawn = 0;      // of those, the ones in view
    size_t vertices = 0;
    size_t triangles = 0;
    size_t drawCalls = 0;
  };

  /// Draws into `window`'s renderer.
  explicit RenderSubsystem(Window& window) : window_(window) {}
  /// `PrepareFrame` then `SubmitFrame`.
  void Render() override;
  /// Frees the art the ended scene alone was using, before the next scene loads its own.
  void OnSceneUnloaded() override;

  /// The engine's part of drawing: finds what is in view, sorts it and builds its triangles.
  void PrepareFrame();
  /// The rasteriser's part: clears the target and hands the triangles to SDL, the still back of
  /// the world from its cached composition when it holds.
  void SubmitFrame();
  /// Counts of the last prepared frame.
  const Stats& stats() const { return stats_; }

 private:
  struct DrawItem {
    int layer;
    int order;
    std::uint64_t creation;
    Renderer* renderer;
  };
  void Collect(Scene& scene, const RenderView& view);

  Window& window_;
  std::vector<DrawItem> items_;
  GeometryBatch batch_;
  BackdropCache backdrop_;
  Color clearColor_ = Color::Black();
  Stats stats_;
};

}  // namespace engine
