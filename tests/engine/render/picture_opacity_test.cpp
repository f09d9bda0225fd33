// Pictures copied part by part (solid parts unblended, clear ones skipped) must look exactly as
// one blended copy does.
#include "engine/render/picture_opacity.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/geometry_batch.h"
#include "engine/render/texture_2d.h"
#include "tests/engine/headless_window.h"

namespace engine {
namespace {

using Part = PictureOpacity::Part;
constexpr int CELL = PictureOpacity::CELL;
constexpr std::uint32_t ALPHA = 0x000000ffu;  // RGBA8888

std::vector<std::uint32_t> Filled(int width, int height, std::uint32_t pixel) {
  return std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), pixel);
}

TEST(PictureOpacity, SortsCellsAndJoinsThoseDrawnAlike) {
  const int w = 3 * CELL, h = 2 * CELL + 5;
  // Top row of cells clear; below: solid, half see-through, solid; a ragged last row, solid.
  std::vector<std::uint32_t> pixels = Filled(w, h, 0xffffffffu);
  for (int y = 0; y < CELL; ++y)
    for (int x = 0; x < w; ++x) pixels[std::size_t(y * w + x)] = 0x11223300u;
  pixels[std::size_t((CELL + 3) * w + CELL + 7)] = 0x11223380u;
  PictureOpacity opacity = PictureOpacity::Scan(pixels.data(), w, h, w, ALPHA);
  ASSERT_TRUE(opacity.known());
  const std::vector<Part> expected = {{0, CELL, CELL, CELL, true},
                                      {CELL, CELL, CELL, CELL, false},
                                      {2 * CELL, CELL, CELL, CELL, true},
                                      {0, 2 * CELL, w, 5, true}};
  EXPECT_EQ(opacity.parts(), expected);

  // A solid picture is one part however many rows of cells it has; a clear one has none.
  std::vector<std::uint32_t> solid = Filled(100, 70, 0x000000ffu);
  EXPECT_EQ(PictureOpacity::Scan(solid.data(), 100, 70, 100, ALPHA).parts(),
            (std::vector<Part>{{0, 0, 100, 70, true}}));
  std::vector<std::uint32_t> clear = Filled(40, 40, 0xffffff00u);
  EXPECT_TRUE(PictureOpacity::Scan(clear.data(), 40, 40, 40, ALPHA).parts().empty());
  // The pitch is honoured: the pixels past each row's end are not the picture's.
  std::vector<std::uint32_t> padded = Filled(8, 4, 0x00000000u);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) padded[std::size_t(y * 8 + x)] = 0xff;
  EXPECT_EQ(PictureOpacity::Scan(padded.data(), 4, 4, 8, ALPHA).parts(),
            (std::vector<Part>{{0, 0, 4, 4, true}}));
  EXPECT_FALSE(PictureOpacity::Scan(nullptr, 4, 4, 4, ALPHA).known());
}

class PartsDrawingTest : public testing::Test {
 protected:
  static constexpr int WIDTH = 160, HEIGHT = 120;

  void SetUp() override {
    window = testing_support::HeadlessWindow(WIDTH, HEIGHT);
    ASSERT_NE(window, nullptr);
    renderer = window->renderer();
  }

  /// Solid, clear and see-through cells with a ragged edge, as a mountain range is.
  static std::shared_ptr<Texture2D> Range(int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const int ridge = height / 2 + (x * 7) % 23 - 11;
        const float alpha = y < ridge - 6 ? 1.0f : y < ridge ? 0.4f : 0.0f;
        texture->SetPixel(x, y, Color{float(x % 5) / 4.0f, 0.5f, float(y % 3) / 2.0f, alpha});
      }
    texture->Apply();
    return texture;
  }

  std::vector<std::uint32_t> Draw(SDL_Texture* texture, SDL_Rect source, SDL_FRect at,
                                  std::shared_ptr<const PictureOpacity> opacity) {
    SDL_SetRenderDrawColor(renderer, 20, 140, 60, 255);
    SDL_RenderClear(renderer);
    GeometryBatch batch;
    const Vector2 corners[4] = {
        {at.x, at.y + at.h}, {at.x + at.w, at.y + at.h}, {at.x + at.w, at.y}, {at.x, at.y}};
    batch.AddPicture(texture, source, corners, {255, 255, 255, 255}, false, std::move(opacity));
    batch.Submit(renderer);
    std::vector<std::uint32_t> pixels(std::size_t(WIDTH) * HEIGHT);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), WIDTH * 4);
    return pixels;
  }

  std::unique_ptr<Window> window;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(PartsDrawingTest, DrawnInPartsAPictureLooksAsOneBlendedCopy) {
  auto range = Range(150, 100);
  SDL_Texture* native = range->Native(renderer);
  ASSERT_NE(native, nullptr);
  std::shared_ptr<const PictureOpacity> opacity = range->OpacityOf(native);
  ASSERT_NE(opacity, nullptr);
  ASSERT_TRUE(opacity->known());
  const struct {
    SDL_Rect source;
    SDL_FRect at;
  } cases[] = {
      {{0, 0, 150, 100}, {5, 10, 150, 100}},
      {{0, 0, 150, 100}, {4.6f, 9.5f, 150, 100}},      // fractions the renderer cuts off
      {{0, 0, 150, 100}, {-37.4f, -21.7f, 150, 100}},  // past the top-left edge
      {{0, 0, 150, 100}, {60.2f, 70.9f, 150, 100}},    // past the bottom-right edge
      {{33, 17, 90, 61}, {12.3f, 8.8f, 90, 61}},       // a part of the texture
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Draw(native, c.source, c.at, opacity), Draw(native, c.source, c.at, nullptr))
        << c.at.x << "," << c.at.y;
  }
  // Scaled, the parts would not meet: the picture is drawn whole, as it would be without them.
  const SDL_FRect scaled{3, 4, 120, 80};
  EXPECT_EQ(Draw(native, {0, 0, 150, 100}, scaled, opacity),
            Draw(native, {0, 0, 150, 100}, scaled, nullptr));
}

}  // namespace
}  // namespace engine
