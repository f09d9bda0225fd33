/*
 * Exercises clip loading, pitch resampling, mixer gain, listener settings and source playback
 * against the channel state that SDL_mixer itself reports. The fixture opens the device on SDL's
 * dummy driver before each test and closes it afterwards, so no sound hardware is needed. Error
 * lines from the log are collected in a vector, which lets tests count how often a failure is
 * reported. Listener and mixer settings are static and outlast a test, so whatever a test changes
 * has to be put back.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

namespace engine {
namespace {

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this variable when audio starts, so it must be set before the device opens; the 1
    // overrides a value already in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Log::SetQuiet(true);
    Log::SetListener([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::ERROR) errors.push_back(line);
    });
    // A failed assertion here skips the test body, but TearDown still runs.
    ASSERT_TRUE(AudioDevice::Open());
  }
  void TearDown() override {
    AudioListener::SetPause(false);
    AudioListener::SetVolume(1.0f);
    AudioDevice::Close();
    // The callback captures this fixture, and `errors` is destroyed before `engine`, so it must be
    // gone before the members are torn down.
    Log::SetListener({});
    Log::SetQuiet(false);
  }

  // A source on a new object that plays the looping coin sound in `group`.
  AudioSource& LoopingSource(const std::string& group = "") {
    auto* source =
        SceneManager::GetActiveScene().CreateGameObject("speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("audio/coin.wav"));
    // The coin sound lasts under a second; looping keeps its channel busy however slowly the test
    // runs.
    source->SetLoop(true);
    source->SetOutputAudioMixerGroup(group);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    return *source;
  }
  // Volume of the one channel that plays.
  static int PlayingVolume() {
    // Passing -1 to Mix_AllocateChannels or Mix_Volume only queries. The first busy channel wins,
    // so the result is clear only while a single sound plays; -1 means silence.
    for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
      if (Mix_Playing(channel)) return Mix_Volume(channel, -1);
    return -1;
  }

  Engine engine;
  std::vector<std::string> errors;
};

TEST_F(AudioTest, MissingFileLogsOneLineAndPlaysSilently) {
  EXPECT_EQ(AudioClip::Load("audio/no-such-sound.wav"), nullptr);
  EXPECT_EQ(AudioClip::Load("audio/no-such-sound.wav"), nullptr);
  // Two failed loads of the same name give one line, so a sound requested repeatedly cannot flood
  // the log.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no-such-sound.wav"), std::string::npos) << errors[0];

  auto* source =
      SceneManager::GetActiveScene().CreateGameObject("speaker")->AddComponent<AudioSource>();
  source->SetClip(AudioClip::Load("audio/no-such-sound.wav"));
  source->Play();
  source->PlayOneShot(nullptr);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(PlayingVolume(), -1);
}

TEST_F(AudioTest, ASoundNamedOutsideTheAssetsIsNeverReadAndSaysWhy) {
  const struct {
    const char* name;
    const char* problem;
  } cases[] = {{"/dev/zero", "is an absolute path"},
               {"../../../../../../dev/zero", "leads out of the folder"},
               {"audio", "is not a regular file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each name, so the count below covers this load alone.
    errors.clear();
    EXPECT_EQ(AudioClip::Load(c.name), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.name), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.problem), std::string::npos) << errors[0];
  }
}

TEST_F(AudioTest, GeneratedSoundsAreShortAndLoad) {
  for (const char* name : {"coin", "splash", "hit", "buy", "refuse"}) {
    auto clip = AudioClip::Load(std::string("audio/") + name + ".wav");
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->length(), 0.1f) << name;
    EXPECT_LT(clip->length(), 1.0f) << name;
  }
}

TEST_F(AudioTest, PitchResamplesToTheExpectedLength) {
  auto clip = AudioClip::Load("audio/splash.wav");
  ASSERT_NE(clip, nullptr);
  // Resampling yields whole frames, so lengths may differ from the exact quotient by a rounding
  // error; two frames are allowed.
  const float oneFrame = 1.0f / AudioDevice::FREQUENCY;
  for (float pitch : {0.5f, 0.8f, 1.0f, 1.1f, 2.0f}) {
    Mix_Chunk* chunk = clip->Chunk(pitch);
    ASSERT_NE(chunk, nullptr) << pitch;
    // Higher pitch plays faster: 2.0 halves the length and 0.5 doubles it.
    EXPECT_NEAR(AudioClip::Seconds(*chunk), clip->length() / pitch, 2 * oneFrame) << pitch;
  }
  EXPECT_EQ(clip->Chunk(1.231f), clip->Chunk(1.234f));  // one copy per hundredth
  EXPECT_NE(clip->Chunk(1.23f), clip->Chunk(1.24f));
  EXPECT_EQ(clip->Chunk(0.0f), nullptr);
}

TEST_F(AudioTest, DecibelsMapToGain) {
  struct Case {
    float decibels, gain;
  };
  // Gain is 10^(dB/20): -20 dB gives 10^-1 = 0.1, and -6.0206 dB gives about 0.5.
  for (Case c : {Case{0.0f, 1.0f}, Case{-6.0206f, 0.5f}, Case{-20.0f, 0.1f}, Case{-80.0f, 0.0f},
                 Case{-120.0f, 0.0f}})
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-4f) << c.decibels;
}

TEST_F(AudioTest, MixerParameterSetsTheVolumeOfItsGroupOnly) {
  AudioMixer::ExposeParameter("MusicVolume", "Music");
  AudioSource& music = LoopingSource("Music");
  EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME);

  EXPECT_TRUE(AudioMixer::SetFloat("MusicVolume", -80.0f));
  EXPECT_EQ(PlayingVolume(), 0);
  // Half gain on SDL_mixer's scale of 128 is 64, and it reaches a sound that is already playing.
  EXPECT_TRUE(AudioMixer::SetFloat("MusicVolume", -6.0206f));
  EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME / 2);
  float read = 0.0f;
  EXPECT_TRUE(AudioMixer::GetFloat("MusicVolume", &read));
  EXPECT_FLOAT_EQ(read, -6.0206f);

  // Stopped first so that PlayingVolume sees only the effect, which stays at full volume while
  // Music is still at -6 dB.
  music.Stop();
  AudioSource& effect = LoopingSource("Effects");
  EXPECT_EQ(PlayingVolume(), MIX_MAX_VOLUME);
  effect.SetMute(true);
  EXPECT_EQ(PlayingVolume(), 0);

  EXPECT_FALSE(AudioMixer::SetFloat("NoSuchVolume", 0.0f));
  EXPECT_FALSE(AudioMixer::SetFloat("NoSuchVolume", 0.0f));
  EXPECT_FALSE(AudioMixer::GetFloat("NoSuchVolume", &read));
  // Three calls with the unknown name, two writes and a read, log a single line.
  EXPECT_EQ(errors.size(), 1u);
  // TearDown resets only the listener, so the parameter goes back to 0 dB here.
  AudioMixer::SetFloat("MusicVolume", 0.0f);
}

TEST_F(AudioTest, ListenerVolumeAndPauseReachEverySound) {
  AudioListener::SetVolume(0.5f);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  AudioListener::SetVolume(3.0f);
  // Volumes above 1 are clamped.
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);

  AudioSource& first = LoopingSource();
  AudioListener::SetPause(true);
  AudioSource& second = LoopingSource();  // started while paused: waits as well
  EXPECT_EQ(Mix_Paused(-1), 2);
  // A paused sound still holds its channel and counts as playing.
  EXPECT_TRUE(first.isPlaying());
  AudioListener::SetPause(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(second.isPlaying());
}

TEST_F(AudioTest, SourceOwnsOnlyItsOwnChannels) {
  AudioSource& first = LoopingSource();
  first.PlayOneShot(AudioClip::Load("audio/hit.wav"));
  // The one-shot takes a second channel and leaves the looping clip running.
  EXPECT_EQ(Mix_Playing(-1), 2);
  first.Stop();  // one-shots too
  EXPECT_EQ(Mix_Playing(-1), 0);
  EXPECT_FALSE(first.isPlaying());

  // The channel the first source had goes to the second; the first must not claim it.
  AudioSource& second = LoopingSource();
  EXPECT_FALSE(first.isPlaying());
  // Stopping a source whose channel has passed to another must leave the new sound alone.
  first.Stop();
  EXPECT_TRUE(second.isPlaying());
  second.SetEnabled(false);
  EXPECT_FALSE(second.isPlaying());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
  auto* object = SceneManager::GetActiveScene().CreateGameObject("speaker");
  auto* source = object->AddComponent<AudioSource>();  // no clip yet: nothing to play
  EXPECT_FALSE(source->isPlaying());
  source->SetClip(AudioClip::Load("audio/buy.wav"));
  source->SetLoop(true);
  // Adding the component enabled it before it had a clip, so it is switched off and on to trigger
  // the start again.
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  source->SetPlayOnAwake(false);
  source->SetEnabled(false);
  source->SetEnabled(true);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine
