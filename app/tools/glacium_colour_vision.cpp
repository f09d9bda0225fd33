// glacium-colour-vision: shows a screenshot as a player with protanopia or deuteranopia sees it,
// so a developer can check that the game's states stay apart for them.
//
//   glacium-colour-vision --input shot.png --deficiency deuteranopia --output shot-deutan.png

#include <SDL.h>
#include <SDL_image.h>
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "engine/render/colour_vision.h"

namespace {

constexpr int EXIT_BAD_INPUT = 2;

using engine::ColourVision;

/// Replaces every pixel of an RGBA32 `surface` by its simulated colour.
void SimulateAll(SDL_Surface& surface, ColourVision::Deficiency deficiency) {
  SDL_LockSurface(&surface);
  for (int y = 0; y < surface.h; ++y) {
    auto* row = static_cast<Uint8*>(surface.pixels) + y * surface.pitch;
    for (int x = 0; x < surface.w; ++x) {
      Uint8* pixel = row + 4 * x;
      engine::Color seen = ColourVision::Simulate(
          {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f}, deficiency);
      pixel[0] = Uint8(seen.r * 255.0f + 0.5f);
      pixel[1] = Uint8(seen.g * 255.0f + 0.5f);
      pixel[2] = Uint8(seen.b * 255.0f + 0.5f);
    }
  }
  SDL_UnlockSurface(&surface);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Shows a PNG picture as a player with a red-green colour-vision deficiency sees it.",
               "glacium-colour-vision");
  std::string input, output, deficiency;
  app.add_option("--input", input, "The PNG picture, a screenshot for example")
      ->required()
      ->check(CLI::ExistingFile);
  app.add_option("--deficiency", deficiency, "protanopia or deuteranopia")
      ->required()
      ->check(CLI::IsMember({"protanopia", "deuteranopia"}));
  app.add_option("--output", output, "The PNG file to write")->required();
  CLI11_PARSE(app, argc, argv);

  SDL_Surface* loaded = IMG_Load(input.c_str());
  SDL_Surface* picture =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!picture) {
    std::cerr << "glacium-colour-vision: " << input << ": " << IMG_GetError() << "\n";
    return EXIT_BAD_INPUT;
  }
  SimulateAll(*picture, deficiency == "protanopia" ? ColourVision::Deficiency::PROTANOPIA
                                                   : ColourVision::Deficiency::DEUTERANOPIA);
  int status = IMG_SavePNG(picture, output.c_str()) == 0 ? 0 : 1;
  if (status != 0)
    std::cerr << "glacium-colour-vision: " << output << ": " << SDL_GetError() << "\n";
  SDL_FreeSurface(picture);
  return status;
}
