/*
 * Draws a level's cross-section into a texture, pixel by pixel. `For` samples the bed once per
 * column, takes the ice from `IceOf`, fits the vertical range around both and then colours each
 * pixel by comparing its world height with the column's values. Heights below zero count as sea.
 */
#include "menus/level_preview.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture_2d.h"

namespace glacium {

namespace {

constexpr engine::Color SKY_TOP{0.55f, 0.76f, 0.95f, 1};
constexpr engine::Color SKY_LOW{0.86f, 0.93f, 0.99f, 1};
constexpr engine::Color SEA{0.18f, 0.45f, 0.72f, 1};
constexpr engine::Color ROCK{0.63f, 0.51f, 0.43f, 1};
constexpr engine::Color ICE{0.93f, 0.97f, 1.0f, 1};
// World height shown above the highest rock or ice, and below the deepest bed.
constexpr float HEADROOM = 4.0f;
constexpr float FOOTROOM = 2.0f;

/// The ice's surface and base at each pixel column; NaN where there is no ice.
struct IceColumns {
  // Both vectors hold `WIDTH` entries, and a column is NaN in both or in neither, so testing `top`
  // is enough.
  std::vector<float> top;
  std::vector<float> base;
};

IceColumns IceOf(const Level& level, float length) {
  IceColumns ice{std::vector<float>(LevelPreview::WIDTH, NAN),
                 std::vector<float>(LevelPreview::WIDTH, NAN)};
  if (!level.snapshot) return ice;
  for (const IceBlock& block : level.snapshot->iceBlockArray) {
    // Rounds outwards, so a narrow block still covers a column. With a length of 1000, walls at
    // 250 and 501 give 80 and 161, which fills columns 80 to 160.
    int from = int(std::floor(block.westWall / length * LevelPreview::WIDTH));
    int to = int(std::ceil(block.eastWall / length * LevelPreview::WIDTH));
    // Clips blocks that reach past the picture; where two blocks share a column, the later one
    // wins.
    for (int x = std::max(from, 0); x < std::min(to, LevelPreview::WIDTH); ++x) {
      ice.top[std::size_t(x)] = block.elevation;
      ice.base[std::size_t(x)] = block.elevation - block.thickness;
    }
  }
  return ice;
}

}  // namespace

std::shared_ptr<engine::Sprite> LevelPreview::For(const Level& level) {
  if (level.isQuiz || level.isDuckDrop || level.bedrock.length() == 0) return nullptr;
  // The last key's time is the level's length; the floor of 1 keeps the divisions by it away from
  // zero. The test above ensures that there is a last key.
  const float length = std::max(level.bedrock.keys().back().time, 1.0f);
  std::vector<float> bed(WIDTH);
  for (int x = 0; x < WIDTH; ++x) bed[std::size_t(x)] = level.bedrock.Evaluate(length * x / WIDTH);
  IceColumns ice = IceOf(level, length);
  // Zero is always part of the range, so the waterline stays in view even when the bed lies wholly
  // above or below it.
  float low = std::min(*std::min_element(bed.begin(), bed.end()), 0.0f) - FOOTROOM;
  float high = std::max(*std::max_element(bed.begin(), bed.end()), 0.0f);
  for (float top : ice.top)
    if (!std::isnan(top)) high = std::max(high, top);
  high += HEADROOM;

  std::vector<engine::Color> pixels(std::size_t(WIDTH) * HEIGHT);
  for (int y = 0; y < HEIGHT; ++y) {
    // Row 0 is the lowest, and each row is sampled at its middle. From -502 to 1298 a row spans
    // 10, so row 0 stands for -497.
    const float height = low + (high - low) * (float(y) + 0.5f) / HEIGHT;
    const engine::Color sky = engine::Color::Lerp(SKY_LOW, SKY_TOP, float(y) / HEIGHT);
    for (int x = 0; x < WIDTH; ++x) {
      const std::size_t i = std::size_t(x);
      // Later tests overrule earlier ones: ice covers sea and sky, and rock covers ice that
      // reaches below the bed.
      engine::Color colour = height < 0.0f ? SEA : sky;
      if (!std::isnan(ice.top[i]) && height <= ice.top[i] && height >= ice.base[i]) colour = ICE;
      if (height <= bed[i]) colour = ROCK;
      pixels[std::size_t(y) * WIDTH + i] = colour;
    }
  }
  auto texture = std::make_shared<engine::Texture2D>(WIDTH, HEIGHT);
  texture->SetPixels(pixels);
  texture->Apply();
  return engine::Sprite::Create(texture, {0.5f, 0.5f}, 20.0f);
}

}  // namespace glacium
