/*
 * Runs the colour-vision tool as a child process on a picture of four pixels and compares its
 * output file with what ColourVision::Simulate gives for the same colours. WritePicture makes the
 * input, RunTool returns the exit status, and TempPath keeps the files apart. The tests exist only
 * in builds that define GLACIUM_COLOUR_VISION_BINARY.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <string>

#include "engine/render/colour_vision.h"
#include "tests/engine/child_process.h"

#ifdef GLACIUM_COLOUR_VISION_BINARY

namespace {

using engine::Color;
using engine::ColourVision;

// A file name of this test and process in the temporary folder, so runs side by side never meet.
std::string TempPath(const std::string& name) {
  // Call this only inside a running test: elsewhere current_test_info() is null.
  return ::testing::TempDir() + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
         "-" + std::to_string(getpid()) + "-" + name;
}

int RunTool(const std::string& input, const std::string& deficiency, const std::string& output) {
  return engine::testing_support::Run({GLACIUM_COLOUR_VISION_BINARY, "--input", input,
                                       "--deficiency", deficiency, "--output", output});
}

// Red, green, blue and a half-transparent orange: the channels must not trade places, and the
// transparency must survive.
constexpr std::array<SDL_Color, 4> PIXELS{{
    {255, 0, 0, 255},
    {0, 255, 0, 255},
    {0, 0, 255, 255},
    {230, 120, 40, 128},
}};

void WritePicture(const std::string& path) {
  // RGBA32 means the bytes lie in memory as red, green, blue, alpha on every platform, so pixel 2
  // starts at byte 8. With a single row the pitch plays no part.
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 4, 1, 32, SDL_PIXELFORMAT_RGBA32);
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_NE(picture, nullptr);
  auto* bytes = static_cast<Uint8*>(picture->pixels);
  for (std::size_t i = 0; i < PIXELS.size(); ++i) {
    bytes[4 * i] = PIXELS[i].r;
    bytes[4 * i + 1] = PIXELS[i].g;
    bytes[4 * i + 2] = PIXELS[i].b;
    bytes[4 * i + 3] = PIXELS[i].a;
  }
  ASSERT_EQ(IMG_SavePNG(picture, path.c_str()), 0) << SDL_GetError();
  SDL_FreeSurface(picture);
}

TEST(ColourVisionTool, WritesEveryPixelAsTheDeficiencySeesIt) {
  std::string input = TempPath("in.png");
  WritePicture(input);
  for (auto [name, deficiency] :
       {std::pair{"protanopia", ColourVision::Deficiency::PROTANOPIA},
        std::pair{"deuteranopia", ColourVision::Deficiency::DEUTERANOPIA}}) {
    SCOPED_TRACE(name);
    std::string output = TempPath(std::string(name) + ".png");
    ASSERT_EQ(RunTool(input, name, output), 0);
    SDL_Surface* loaded = IMG_Load(output.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // IMG_Load picks the pixel format from the file, so the picture is converted before its bytes
    // are indexed by four.
    SDL_Surface* seen = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_EQ(seen->w, 4);
    const auto* bytes = static_cast<const Uint8*>(seen->pixels);
    for (std::size_t i = 0; i < PIXELS.size(); ++i) {
      // Simulate works on channels from 0 to 1, so 230 goes in as about 0.902 and the result is
      // scaled back by 255.
      Color expected = ColourVision::Simulate(
          {PIXELS[i].r / 255.0f, PIXELS[i].g / 255.0f, PIXELS[i].b / 255.0f}, deficiency);
      // A difference of 1 allows for rounding to whole bytes; transparency is not computed, so 128
      // must come back as exactly 128.
      EXPECT_NEAR(bytes[4 * i], expected.r * 255, 1) << "pixel " << i;
      EXPECT_NEAR(bytes[4 * i + 1], expected.g * 255, 1) << "pixel " << i;
      EXPECT_NEAR(bytes[4 * i + 2], expected.b * 255, 1) << "pixel " << i;
      EXPECT_EQ(bytes[4 * i + 3], PIXELS[i].a) << "pixel " << i;
    }
    SDL_FreeSurface(seen);
  }
}

TEST(ColourVisionTool, RefusesAnUnknownDeficiencyAndAPictureItCannotRead) {
  std::string input = TempPath("in.png");
  WritePicture(input);
  // The picture is a good one here, which leaves the deficiency name as the only reason to refuse.
  EXPECT_NE(RunTool(input, "tritanopia", TempPath("out.png")), 0);
  std::string notPicture = TempPath("not-a-picture.png");
  FILE* file = std::fopen(notPicture.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // The file exists and has a picture's extension, so the failure has to come from its contents.
  std::fputs("not a picture", file);
  std::fclose(file);
  EXPECT_EQ(RunTool(notPicture, "protanopia", TempPath("out.png")), 2);
}

}  // namespace

#endif
