#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/curve.h"

namespace engine {

class Sprite;
class SpriteRenderer;
class Transform;

/// A clip of an animator controller: sprite frames shown at a frame rate and/or keyed curves of
/// the local position, scale, rotation and sprite colour, over `length` seconds.
///
/// Data (one entry of a controller's "clips" object):
///   {"frames": ["art/penguin/walk-0.svg", ...], "frameRate": 12,
///    "curves": {"position.x": {"keys": [{"time": 0, "value": 0}, ...]}, "color.a": {...}},
///    "length": 1.0, "loop": true}
/// Curve properties: position.x, position.y, scale.x, scale.y, rotation, color.r, color.g,
/// color.b, color.a. `length` defaults to the frames' duration or else the last key's time and
/// must come out above 0; `loop` defaults to false (the clip holds its last pose).
class AnimationClip {
 public:
  /// Turns an art path into a sprite (null when it cannot); replaceable by the art library.
  using SpriteLoader = std::function<std::shared_ptr<Sprite>(const std::string& path)>;

  /// Reads a clip; on a fault returns null and sets `error` to what is wrong.
  static std::unique_ptr<AnimationClip> FromJson(const nlohmann::json& data, std::string* error);

  /// Replaces how frames are loaded; an empty function restores the built-in image loader.
  static void SetSpriteLoader(SpriteLoader loader);

  /// Seconds of one pass through the clip.
  float length() const { return length_; }
  /// True when the clip starts over after its length.
  bool loop() const { return loop_; }
  /// Index of the sprite frame shown at `time` seconds, or -1 for a clip without frames.
  int FrameAt(float time) const;
  /// Poses the transform and sprite renderer (which may be null) as the clip is at `time`.
  void Sample(float time, Transform& transform, SpriteRenderer* renderer) const;

 private:
  static std::unique_ptr<AnimationClip> Read(const nlohmann::json& data, std::string* error);

  enum class Property { POSITION_X, POSITION_Y, SCALE_X, SCALE_Y, ROTATION, R, G, B, A };
  struct Track {
    Property property;
    Curve curve;
  };

  float LocalTime(float time) const;
  const std::shared_ptr<Sprite>& Frame(int index) const;
  void ApplyCurves(float time, Transform& transform, SpriteRenderer* renderer) const;

  std::vector<std::string> framePaths_;
  // Frames load on first show, so a controller can be read before the renderer is up.
  mutable std::vector<std::shared_ptr<Sprite>> frames_;
  mutable std::vector<bool> frameLoaded_;
  float frameRate_ = 0.0f;
  std::vector<Track> tracks_;
  float length_ = 0.0f;
  bool loop_ = false;
};

}  // namespace engine
