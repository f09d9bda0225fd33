#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace glacium {

/// Plays the menu music and keeps it going across scene loads until a menu action that leaves
/// the menus ends it. One lives at a time: a newcomer that meets a live one removes itself, and
/// the music goes on without restarting.
class MainMenuAudio : public engine::Component {
 public:
  /// The source holding the menu music.
  engine::Ref<engine::AudioSource> audioSource;

  /// The live menu-music object, or null (also once its removal has been asked for).
  static MainMenuAudio* Instance();
  /// Becomes the instance, or removes `newcomer` when a live one exists.
  static void SetInstance(MainMenuAudio* newcomer);

  /// Removes its own object, which ends the music.
  void Destroy();

  /// The first one starts the music with the stored volume; with music stored as off, every
  /// sound starts paused.
  void Awake() override;

 private:
  static engine::Ref<MainMenuAudio> instance;
};

}  // namespace glacium
