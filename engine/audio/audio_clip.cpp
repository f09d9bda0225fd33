/*
 * Loads sounds into SDL_mixer chunks and derives pitched copies from them. Loading resolves the
 * path, reads the bytes and decodes them, and the outcome, success or failure, goes into one cache
 * shared by the process. A clip owns its base chunk and its resampled copies, so the pointers it
 * hands out are valid while the clip lives. Decoding, lengths and resampling depend on the open
 * device's format, so the cache is to be emptied when the device closes.
 */
#include "engine/audio/audio_clip.h"

#include <cmath>

#include "engine/core/bounded_file.h"
#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"

namespace engine {

namespace {

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  static std::map<std::string, std::shared_ptr<AudioClip>> cache;
  return cache;
}

struct DeviceFormat {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
};

DeviceFormat QueryDevice() {
  DeviceFormat device;
  if (!Mix_QuerySpec(&device.frequency, &device.format, &device.channels)) return {};
  return device;
}

// Mix_FreeChunk releases both blocks because `allocated` is set.
Mix_Chunk* NewChunk(Uint32 bytes) {
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  chunk->allocated = 1;
  chunk->abuf = static_cast<Uint8*>(SDL_calloc(bytes, 1));
  chunk->alen = bytes;
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  // A null entry counts as found, so a failed sound is neither retried nor logged again until the
  // cache is cleared.
  if (auto found = Cache().find(path); found != Cache().end()) return found->second;
  const BoundedFile::Resolved file = AssetFolder::Resolve(path);
  if (!file.problem.empty()) {
    Log::Error("Sound {0}: {1}; it stays silent", path, file.problem);
    return Cache()[path] = nullptr;
  }
  BoundedFile::Contents contents = BoundedFile::Read(file.path, BoundedFile::MAX_ASSET_BYTES);
  if (!contents.bytes) {
    Log::Error("Sound {0}: {1}; it stays silent", file.path, contents.problem);
    return Cache()[path] = nullptr;
  }
  // SDL reads from this memory without copying it, so `contents` must outlive the decoding below;
  // the 1 makes the mixer close the stream, even on failure.
  SDL_RWops* bytes = SDL_RWFromConstMem(contents.bytes->data(), int(contents.bytes->size()));
  Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
  if (!chunk) {
    Log::Error("Sound {0}: cannot load ({1}); it stays silent", file.path, Mix_GetError());
    return Cache()[path] = nullptr;
  }
  return Cache()[path] = std::make_shared<AudioClip>(chunk);
}

void AudioClip::ClearCache() {
  Cache().clear();
}

AudioClip::~AudioClip() {
  // Resample may hand back `chunk_` itself, which would otherwise be freed twice.
  for (auto& [step, chunk] : pitched_)
    if (chunk != chunk_) Mix_FreeChunk(chunk);
  Mix_FreeChunk(chunk_);
}

float AudioClip::Seconds(const Mix_Chunk& chunk) {
  DeviceFormat device = QueryDevice();
  if (device.frequency == 0) return 0.0f;
  // For 16-bit stereo a frame is 4 bytes, so 176400 bytes at 44100 Hz give 1 second.
  int bytesPerFrame = SDL_AUDIO_BITSIZE(device.format) / 8 * device.channels;
  return float(chunk.alen / bytesPerFrame) / float(device.frequency);
}

Mix_Chunk* AudioClip::Chunk(float pitch) {
  // Rounding makes close pitches share a copy: 1.004 becomes step 100, the original, while 0.004
  // becomes 0 and yields null.
  int step = int(std::lround(pitch * 100.0f));
  if (step <= 0) return nullptr;
  if (step == 100) return chunk_;
  auto& pitched = pitched_[step];
  if (!pitched) pitched = Resample(step);
  return pitched;
}

Mix_Chunk* AudioClip::Resample(int pitchStep) const {
  DeviceFormat device = QueryDevice();
  // The device is opened as 16-bit; any other format plays at its own pitch.
  if (device.format != AUDIO_S16SYS || device.channels <= 0) return chunk_;
  const auto* in = reinterpret_cast<const Sint16*>(chunk_->abuf);
  const int channels = device.channels;
  const long inFrames = long(chunk_->alen / (sizeof(Sint16) * channels));
  if (inFrames == 0) return chunk_;
  const double pitch = pitchStep / 100.0;
  // At pitch 2, 1000 frames become 500; the minimum of 1 keeps a very short clip from becoming
  // empty.
  const long outFrames = std::max(1L, std::lround(inFrames / pitch));
  Mix_Chunk* out = NewChunk(Uint32(outFrames * channels * sizeof(Sint16)));
  auto* samples = reinterpret_cast<Sint16*>(out->abuf);
  for (long frame = 0; frame < outFrames; ++frame) {
    double source = frame * pitch;
    // At pitch 1.5, output frame 1 falls at 1.5 and mixes input frames 1 and 2 equally; past the
    // last frame, both indices stay on it.
    long first = std::min(long(source), inFrames - 1);
    long second = std::min(first + 1, inFrames - 1);
    double blend = second == first ? 0.0 : source - double(first);
    for (int c = 0; c < channels; ++c) {
      double value = in[first * channels + c] * (1.0 - blend) + in[second * channels + c] * blend;
      samples[frame * channels + c] = Sint16(std::lround(value));
    }
  }
  return out;
}

}  // namespace engine
