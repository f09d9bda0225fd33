#pragma once

namespace engine {
class Scene;
}

namespace glacium {

/// The main menu: Play, Shop, the two tutorials, About and the link for teachers, and the
/// volume, music and teacher-mode settings, over the title picture. Its menu music starts here.
class MainMenuScene {
 public:
  static constexpr const char* NAME = "MainMenu";
  static constexpr const char* MUSIC = "audio/menu_music.wav";

  static void Build(engine::Scene& scene);
};

}  // namespace glacium
