/*
 * Checks the gradient texture drawn on the ice and the colour function that takes a relative
 * depth. The texture is read back pixel by pixel to see that it lightens upwards, while the
 * function is tried at both ends of its range and beyond them.
 */
#include "presentation/ice_texture.h"

#include <gtest/gtest.h>

namespace glacium {
namespace {

// Takes the mean of red and green from blue, so any grey, white included, gives 0 and brightness
// alone does not count.
float Blueness(engine::Color c) {
  return c.b - (c.r + c.g) * 0.5f;
}

TEST(IceTextureTest, DeepensFromTheSurfaceRowToTheBaseRowAndIsEvenAcrossRows) {
  auto texture = IceTexture::Create();
  ASSERT_EQ(texture->width(), IceTexture::WIDTH);
  ASSERT_EQ(texture->height(), IceTexture::HEIGHT);
  for (int y = 1; y < IceTexture::HEIGHT; ++y) {
    // Row 0 is the base: no channel of a row is darker than the row below (8-bit rows may tie).
    engine::Color row = texture->GetPixel(0, y), below = texture->GetPixel(0, y - 1);
    EXPECT_TRUE(row.r >= below.r && row.g >= below.g && row.b >= below.b) << y;
    for (int x = 1; x < IceTexture::WIDTH; ++x) {
      EXPECT_EQ(texture->GetPixel(x, y), texture->GetPixel(0, y)) << x << "," << y;
    }
  }
  // Row 0 is the deep end, and the margin of 0.3 demands a difference well beyond 8-bit rounding.
  EXPECT_GT(Blueness(texture->GetPixel(0, 0)),
            Blueness(texture->GetPixel(0, IceTexture::HEIGHT - 1)) + 0.3f);
}

void ExpectNear(engine::Color actual, engine::Color expected, const char* what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-6f) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-6f) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-6f) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-6f) << what;
}

TEST(IceTextureTest, ColoursRunFromSurfaceToDeepAndStopThere) {
  ExpectNear(IceTexture::ColorAt(0.0f), IceTexture::SURFACE, "surface");
  ExpectNear(IceTexture::ColorAt(1.0f), IceTexture::DEEP, "base");
  // Depths outside 0 to 1 are held at the nearer end instead of running the gradient on.
  ExpectNear(IceTexture::ColorAt(-0.5f), IceTexture::SURFACE, "above the surface");
  ExpectNear(IceTexture::ColorAt(2.0f), IceTexture::DEEP, "below the base");
}

}  // namespace
}  // namespace glacium
