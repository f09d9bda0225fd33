/*
 * Reads animation clips from JSON and poses an object from them. `FromJson` runs `Read`, which
 * checks each field and turns frames and curves into a clip, and reports a fault as text instead
 * of an exception. `Sample` then maps the play time into the clip through `LocalTime`, shows the
 * frame that `FrameAt` picks, and lets `ApplyCurves` write the keyed values. Images are not
 * decoded while reading: `Frame` asks the shared loader on first show and keeps the answer.
 */
#include "engine/anim/animation_clip.h"

#include <SDL_image.h>

#include <fmt/format.h>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/anim_json.h"
#include "engine/core/bounded_file.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/platform/asset_folder.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {

namespace {

// Beyond these, frame numbers would not fit the integers they are counted in.
constexpr float MAX_FRAME_RATE = 240.0f;
// With the rate cap this keeps a frame index at or below 240 × 3600 = 864000.
constexpr float MAX_LENGTH = 3600.0f;

// The numbers are the positions of `Property`'s enumerators, since `Read` casts them straight to
// it. Reordering the enum means renumbering here.
const std::map<std::string, int>& PropertyNames() {
  static const std::map<std::string, int> names = {
      {"position.x", 0}, {"position.y", 1}, {"scale.x", 2}, {"scale.y", 3}, {"rotation", 4},
      {"color.r", 5},    {"color.g", 6},    {"color.b", 7}, {"color.a", 8}};
  return names;
}

// The cache keeps failures too: a path that could not be loaded is logged once and gives null from
// then on, without touching the file again.
std::shared_ptr<Sprite> LoadImageSprite(const std::string& path) {
  static std::map<std::string, std::shared_ptr<Sprite>> cache;
  if (auto found = cache.find(path); found != cache.end()) return found->second;
  const BoundedFile::Resolved file = AssetFolder::Resolve(path);
  BoundedFile::Contents contents;
  if (file.problem.empty()) contents = BoundedFile::Read(file.path, BoundedFile::MAX_ASSET_BYTES);
  // The stream reads from `contents` without copying it, so `contents` has to outlive the decoding
  // below.
  SDL_RWops* bytes = contents.bytes
                         ? SDL_RWFromConstMem(contents.bytes->data(), int(contents.bytes->size()))
                         : nullptr;
  // The 1 makes SDL_image close the stream, also when decoding fails, so it must not be closed
  // again here.
  SDL_Surface* surface = bytes ? IMG_Load_RW(bytes, 1) : nullptr;
  std::shared_ptr<Sprite> sprite;
  if (surface) {
    sprite = Sprite::Create(Texture2D::FromSurface(surface), Vector2{0.5f, 0.5f});
    SDL_FreeSurface(surface);
  } else {
    // The earliest failing step names the cause: resolving the path, then reading the file, then
    // decoding the image.
    const std::string& why = !file.problem.empty() ? file.problem : contents.problem;
    Log::Error("Animation frame {0}: cannot load ({1})", path,
               why.empty() ? std::string(IMG_GetError()) : why);
  }
  return cache[path] = sprite;
}

AnimationClip::SpriteLoader& Loader() {
  static AnimationClip::SpriteLoader loader = LoadImageSprite;
  return loader;
}

}  // namespace

// Affects only frames not shown yet; clips keep the sprites they have already loaded.
void AnimationClip::SetSpriteLoader(SpriteLoader loader) {
  Loader() = loader ? std::move(loader) : SpriteLoader(LoadImageSprite);
}

std::unique_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& data,
                                                       std::string* error) {
  // The `AnimJson` readers throw on a bad field, and the catch turns that into the same null and
  // message as `Read`'s own refusals. `error` is written unchecked, so it must not be null.
  try {
    return Read(data, error);
  } catch (const std::exception& e) {
    *error = e.what();
    return nullptr;
  }
}

std::unique_ptr<AnimationClip> AnimationClip::Read(const nlohmann::json& data, std::string* error) {
  AnimJson::OnlyKeys(data, "the clip", {"frames", "frameRate", "curves", "length", "loop"});
  auto clip = std::make_unique<AnimationClip>();
  for (const auto& frame : AnimJson::List(data, "frames")) {
    if (!frame.is_string()) {
      *error = "\"frames\": expected art paths";
      return nullptr;
    }
    // Resolving here makes a bad path refuse the whole clip at once, although the image itself is
    // loaded later.
    const BoundedFile::Resolved file = AssetFolder::Resolve(frame.get<std::string>());
    if (!file.problem.empty()) {
      *error = "\"frames\": " + file.problem;
      return nullptr;
    }
    clip->framePaths_.push_back(frame.get<std::string>());
  }
  clip->frameRate_ = AnimJson::Float(data, "frameRate", 0.0f);
  // A clip with curves alone may leave the rate out; with frames, the span below divides by it.
  if (!clip->framePaths_.empty() && clip->frameRate_ <= 0.0f) {
    *error = "frames need a frameRate above 0";
    return nullptr;
  }
  if (clip->frameRate_ > MAX_FRAME_RATE) {
    *error = fmt::format("a frameRate of {0} is above the most a clip may have, {1}",
                         clip->frameRate_, MAX_FRAME_RATE);
    return nullptr;
  }
  clip->frames_.resize(clip->framePaths_.size());
  clip->frameLoaded_.resize(clip->framePaths_.size(), false);
  float lastKey = 0.0f;
  for (const auto& [name, curve] : AnimJson::Object(data, "curves").items()) {
    auto property = PropertyNames().find(name);
    if (property == PropertyNames().end()) {
      *error = "unknown curve property '" + name + "'";
      return nullptr;
    }
    AnimJson::OnlyKeys(curve, "curve '" + name + "'", {"keys"});
    Curve keyed;
    for (const auto& key : AnimJson::List(curve, "keys")) {
      AnimJson::OnlyKeys(key, "a key of '" + name + "'",
                         {"time", "value", "inTangent", "outTangent"});
      // `Float` would quietly turn a missing time or value into 0, so their presence is checked
      // first. Tangents may be left out and are then flat.
      if (!AnimJson::Has(key, "time") || !AnimJson::Has(key, "value")) {
        *error = "a key of '" + name + "' needs a time and a value";
        return nullptr;
      }
      keyed.AddKey({AnimJson::Float(key, "time", 0.0f), AnimJson::Float(key, "value", 0.0f),
                    AnimJson::Float(key, "inTangent", 0.0f),
                    AnimJson::Float(key, "outTangent", 0.0f)});
    }
    if (keyed.length() > 0) lastKey = std::max(lastKey, keyed.keys().back().time);
    clip->tracks_.push_back({Property(property->second), std::move(keyed)});
  }
  // The default length is the longer of both parts: 6 frames at 12 a second span 0.5 s, but a last
  // key at 0.8 s makes it 0.8.
  float frameSpan = clip->framePaths_.empty() ? 0.0f : clip->framePaths_.size() / clip->frameRate_;
  clip->length_ = AnimJson::Float(data, "length", std::max(frameSpan, lastKey));
  clip->loop_ = AnimJson::Bool(data, "loop", false);
  // `LocalTime` takes the remainder by this length, so 0 must not pass. A clip whose only key lies
  // at time 0 needs an explicit length.
  if (clip->length_ <= 0.0f) {
    *error = "the clip's length is not above 0 (give \"length\")";
    return nullptr;
  }
  if (clip->length_ > MAX_LENGTH) {
    *error = fmt::format("a length of {0} seconds is above the most a clip may last, {1}",
                         clip->length_, MAX_LENGTH);
    return nullptr;
  }
  return clip;
}

// `fmod` keeps the sign of `time`, so a negative remainder is moved up by one length: -0.25 in a 1
// s loop becomes 0.75.
float AnimationClip::LocalTime(float time) const {
  if (!loop_) return std::clamp(time, 0.0f, length_);
  float local = std::fmod(time, length_);
  return local < 0.0f ? local + length_ : local;
}

int AnimationClip::FrameAt(float time) const {
  if (framePaths_.empty()) return -1;
  int count = int(framePaths_.size());
  // A little slack so a time that lands on a frame boundary in float shows the new frame.
  int index = int(std::floor(LocalTime(time) * frameRate_ + 1e-4f));
  // A loop longer than its frames repeats them: 6 frames at 12 a second in a 1 s loop show frame 9
  // % 6 = 3 at 0.75 s. Without looping the last frame stays.
  if (loop_) return index % count;
  return std::clamp(index, 0, count - 1);
}

// The separate flag marks a frame as tried even when the loader gave null, so a failing loader is
// not called again on each sample. `index` must come from `FrameAt` and not be -1.
const std::shared_ptr<Sprite>& AnimationClip::Frame(int index) const {
  if (!frameLoaded_[index]) {
    frames_[index] = Loader()(framePaths_[index]);
    frameLoaded_[index] = true;
  }
  return frames_[index];
}

void AnimationClip::Sample(float time, Transform& transform, SpriteRenderer* renderer) const {
  int frame = FrameAt(time);
  if (frame >= 0 && renderer) renderer->SetSprite(Frame(frame));
  if (!tracks_.empty()) ApplyCurves(LocalTime(time), transform, renderer);
}

// Starts from the present pose, so properties without a track, and the z of position and scale,
// are written back unchanged.
void AnimationClip::ApplyCurves(float time, Transform& transform, SpriteRenderer* renderer) const {
  Vector3 position = transform.localPosition();
  Vector3 scale = transform.localScale();
  float rotation = transform.localRotation();
  Color color = renderer ? renderer->color() : Color();
  for (const Track& track : tracks_) {
    float value = track.curve.Evaluate(time);
    switch (track.property) {
      case Property::POSITION_X:
        position.x = value;
        break;
      case Property::POSITION_Y:
        position.y = value;
        break;
      case Property::SCALE_X:
        scale.x = value;
        break;
      case Property::SCALE_Y:
        scale.y = value;
        break;
      case Property::ROTATION:
        rotation = value;
        break;
      case Property::R:
        color.r = value;
        break;
      case Property::G:
        color.g = value;
        break;
      case Property::B:
        color.b = value;
        break;
      case Property::A:
        color.a = value;
        break;
    }
  }
  transform.SetLocalPosition(position);
  transform.SetLocalScale(scale);
  transform.SetLocalRotation(rotation);
  if (renderer) renderer->SetColor(color);
}

}  // namespace engine
