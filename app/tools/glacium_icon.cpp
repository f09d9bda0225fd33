// glacium-icon: draws one of the game's SVG pictures as a square PNG of a given size, the way
// the game draws its art, for the desktop icons the install puts in place.
//
//   glacium-icon --svg FILE --size N --output FILE.png

#include <SDL.h>
#include <SDL_image.h>
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

namespace {

constexpr int EXIT_BAD_INPUT = 2;

/// `picture` centred on a transparent square of `size` pixels.
SDL_Surface* OnSquare(SDL_Surface* picture, int size) {
  SDL_Surface* square = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (!square) return nullptr;
  SDL_FillRect(square, nullptr, SDL_MapRGBA(square->format, 0, 0, 0, 0));
  SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_Rect at{(size - picture->w) / 2, (size - picture->h) / 2, picture->w, picture->h};
  SDL_BlitSurface(picture, nullptr, square, &at);
  return square;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws an SVG picture as a square PNG icon.", "glacium-icon");
  std::string svg, output;
  int size = 0;
  app.add_option("--svg", svg, "The SVG picture")->required()->check(CLI::ExistingFile);
  app.add_option("--size", size, "Side of the icon in pixels")
      ->required()
      ->check(CLI::Range(8, 4096));
  app.add_option("--output", output, "The PNG file to write")->required();
  CLI11_PARSE(app, argc, argv);

  SDL_RWops* file = SDL_RWFromFile(svg.c_str(), "rb");
  SDL_Surface* picture = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
  if (file) SDL_RWclose(file);
  if (!picture) {
    std::cerr << "glacium-icon: " << svg << ": " << IMG_GetError() << "\n";
    return EXIT_BAD_INPUT;
  }
  SDL_Surface* square = OnSquare(picture, size);
  int status = square && IMG_SavePNG(square, output.c_str()) == 0 ? 0 : 1;
  if (status != 0) std::cerr << "glacium-icon: " << output << ": " << SDL_GetError() << "\n";
  SDL_FreeSurface(square);
  SDL_FreeSurface(picture);
  return status;
}
