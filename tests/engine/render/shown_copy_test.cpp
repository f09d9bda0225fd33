// Pictures drawn at the size they are shown: a texture's scaled, mirrored and tinted copy, and the
// cached composition of the still back of a frame, must draw what the slow way draws.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/backdrop_cache.h"
#include "engine/render/geometry_batch.h"
#include "engine/render/texture_2d.h"
#include "engine/render/window.h"
#include "tests/engine/headless_window.h"

namespace engine {
namespace {

constexpr int WIDTH = 64;
constexpr int HEIGHT = 32;
constexpr SDL_Color WHITE{255, 255, 255, 255};

class ShownCopyTest : public testing::Test {
 protected:
  void SetUp() override {
    window = testing_support::HeadlessWindow(WIDTH, HEIGHT);
    ASSERT_NE(window, nullptr);
    renderer = window->renderer();
  }

  /// Left half red, right half blue, `width` x `height` texels, fully opaque.
  static std::shared_ptr<Texture2D> Halves(int width, int height) {
    auto texture = std::make_shared<Texture2D>(width, height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        texture->SetPixel(x, y, x < width / 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
    texture->Apply();
    return texture;
  }

  void Clear() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
  }

  /// The whole target, ARGB8888, top row first.
  std::vector<std::uint32_t> Pixels() {
    std::vector<std::uint32_t> pixels(size_t(WIDTH) * HEIGHT);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), WIDTH * 4);
    return pixels;
  }
  std::uint32_t At(int x, int y) { return Pixels()[size_t(y) * WIDTH + size_t(x)]; }

  std::unique_ptr<Window> window;
  SDL_Renderer* renderer = nullptr;
};

TEST_F(ShownCopyTest, CopyIsScaledMirroredAndTintedOnceAndKept) {
  auto texture = Halves(8, 4);
  SDL_Texture* copy =
      texture->NativeShownAt(renderer, {0, 0, 8, 4}, 32, 16, true, {255, 255, 255, 128});
  ASSERT_NE(copy, nullptr);
  int w = 0, h = 0;
  SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 16);
  EXPECT_EQ(texture->NativeShownAt(renderer, {0, 0, 8, 4}, 32, 16, true, {255, 255, 255, 128}),
            copy);

  Clear();
  SDL_Rect target{0, 0, 32, 16};
  SDL_RenderCopy(renderer, copy, nullptr, &target);
  // Mirrored: blue on the left now; half the alpha over black gives half the blue.
  std::uint32_t left = At(2, 8), right = At(29, 8);
  EXPECT_NEAR(int(left & 0xff), 128, 2) << std::hex << left;
  EXPECT_EQ((left >> 16) & 0xff, 0u) << std::hex << left;
  EXPECT_NEAR(int((right >> 16) & 0xff), 128, 2) << std::hex << right;
  EXPECT_EQ(right & 0xff, 0u) << std::hex << right;
}

TEST_F(ShownCopyTest, CopyDrawsAsTheScaledTextureDoes) {
  auto texture = Halves(10, 6);
  Clear();
  SDL_FRect target{3.0f, 2.0f, 37.0f, 23.0f};
  SDL_SetTextureColorMod(texture->Native(renderer), 200, 255, 100);
  SDL_RenderCopyF(renderer, texture->Native(renderer), nullptr, &target);
  std::vector<std::uint32_t> scaledEveryFrame = Pixels();

  Clear();
  SDL_Texture* copy =
      texture->NativeShownAt(renderer, {0, 0, 10, 6}, 37, 23, false, {200, 255, 100, 255});
  ASSERT_NE(copy, nullptr);
  SDL_RenderCopyF(renderer, copy, nullptr, &target);
  std::vector<std::uint32_t> fromCopy = Pixels();
  for (size_t i = 0; i < fromCopy.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      ASSERT_NEAR(int((fromCopy[i] >> shift) & 0xff), int((scaledEveryFrame[i] >> shift) & 0xff), 2)
          << "pixel " << i % WIDTH << "," << i / WIDTH;
}

TEST_F(ShownCopyTest, CopyAtItsOwnSizeIsMadeWholeBandByBand) {
  // Taller than a band of rows, with a last band that is not full.
  auto texture = Halves(WIDTH, 150);
  SDL_Texture* copy =
      texture->NativeShownAt(renderer, {0, 0, WIDTH, 150}, WIDTH, 150, true, {255, 255, 255, 255});
  ASSERT_NE(copy, nullptr);
  std::vector<std::uint32_t> pixels(size_t(WIDTH) * 150);
  SDL_Texture* target =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, WIDTH, 150);
  ASSERT_NE(target, nullptr);
  SDL_SetRenderTarget(renderer, target);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, copy, nullptr, nullptr);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), WIDTH * 4);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_DestroyTexture(target);
  for (int row : {0, 63, 64, 127, 128, 149}) {
    SCOPED_TRACE(row);
    // Mirrored: blue on the left, red on the right, in every band.
    EXPECT_EQ(pixels[size_t(row) * WIDTH + 1], 0xff0000ffu);
    EXPECT_EQ(pixels[size_t(row) * WIDTH + WIDTH - 2], 0xffff0000u);
  }
}

TEST_F(ShownCopyTest, NewPixelsOrABadRequestGiveNoStaleCopy) {
  auto texture = Halves(8, 4);
  ASSERT_NE(texture->NativeShownAt(renderer, {0, 0, 8, 4}, 16, 8, false, WHITE), nullptr);
  unsigned version = Texture2D::contentVersion();
  for (int x = 0; x < 8; ++x)
    for (int y = 0; y < 4; ++y) texture->SetPixel(x, y, Color{0, 1, 0, 1});
  texture->Apply();
  EXPECT_GT(Texture2D::contentVersion(), version) << "a composition of the old pixels must go";
  SDL_Texture* fresh = texture->NativeShownAt(renderer, {0, 0, 8, 4}, 16, 8, false, WHITE);
  ASSERT_NE(fresh, nullptr);
  Clear();
  SDL_RenderCopy(renderer, fresh, nullptr, nullptr);
  EXPECT_EQ(At(1, 1) & 0x00ffffff, 0x0000ff00u);

  // Outside the texture, or of no size: drawn the ordinary way instead.
  EXPECT_EQ(texture->NativeShownAt(renderer, {4, 0, 8, 4}, 16, 8, false, WHITE), nullptr);
  EXPECT_EQ(texture->NativeShownAt(renderer, {0, 0, 8, 4}, 0, 8, false, WHITE), nullptr);
  texture->SetFilterMode(Texture2D::FilterMode::POINT);
  EXPECT_EQ(texture->NativeShownAt(renderer, {0, 0, 8, 4}, 16, 8, false, WHITE), nullptr);
}

TEST_F(ShownCopyTest, WhileItsSizeChangesLargeArtIsDrawnFromItsLastCopy) {
  Engine engine;
  constexpr double FRAME = 1.0 / 60.0;
  constexpr int SIDE = 512;  // large enough to let its pixels go once copied
  int reads = 0;
  auto texture = Texture2D::Unread(SIDE, SIDE, [&reads](int, int) {
    ++reads;
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, SIDE, SIDE, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    return red;
  });
  const SDL_Rect whole{0, 0, SIDE, SIDE};
  SDL_Texture* first = texture->NativeShownAt(renderer, whole, 64, 64, false, WHITE);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(reads, 1);

  // The camera zooming: a new size in every frame, each drawn from the first copy.
  int w = 0, h = 0;
  for (int size = 65; size < 85; ++size) {
    engine.RunFrame(FRAME);
    EXPECT_EQ(texture->NativeShownAt(renderer, whole, size, size, false, WHITE), nullptr);
    EXPECT_EQ(texture->StandInShown(renderer, whole, false, WHITE, &w, &h), first);
    EXPECT_EQ(w, 64);
  }
  EXPECT_EQ(reads, 1) << "nothing is read again while the size changes";
  EXPECT_EQ(texture->StandInShown(renderer, whole, true, WHITE, &w, &h), nullptr)
      << "a mirrored picture has no stand-in";

  // Settled: the copy at the new size comes a few frames later and takes the stand-in's place.
  SDL_Texture* settled = nullptr;
  for (int frame = 0; frame < 20 && !settled; ++frame) {
    engine.RunFrame(FRAME);
    settled = texture->NativeShownAt(renderer, whole, 100, 100, false, WHITE);
  }
  ASSERT_NE(settled, nullptr);
  EXPECT_EQ(reads, 2);
  EXPECT_EQ(texture->StandInShown(renderer, whole, false, WHITE, &w, &h), settled);
  EXPECT_EQ(w, 100);

  // A small picture keeps its pixels and is drawn from them, exactly, instead.
  auto small = Halves(8, 4);
  ASSERT_NE(small->NativeShownAt(renderer, {0, 0, 8, 4}, 16, 8, false, WHITE), nullptr);
  EXPECT_EQ(small->StandInShown(renderer, {0, 0, 8, 4}, false, WHITE, &w, &h), nullptr);
}

TEST_F(ShownCopyTest, OnlyAWholePictureShownSmallerInItsOwnShapeIsReadAtTheShownSize) {
  constexpr int W = 512, H = 256;
  const struct {
    const char* what;
    SDL_Rect source;
    int width, height;
    int askedWidth, askedHeight;
  } cases[] = {
      {"smaller, same shape", {0, 0, W, H}, 256, 128, 256, 128},
      {"smaller, rounded a pixel off", {0, 0, W, H}, 255, 128, 255, 128},
      {"another shape", {0, 0, W, H}, 300, 100, W, H},
      {"larger", {0, 0, W, H}, 1024, 512, W, H},
      {"a part of it", {0, 0, W / 2, H}, 128, 128, W, H},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<int, int>> asked;
    // Comes back the way a drawing does: at the size asked for.
    auto texture = Texture2D::Unread(W, H, [&asked](int width, int height) {
      asked.emplace_back(width, height);
      SDL_Surface* red =
          SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
      return red;
    });
    SDL_Texture* copy = texture->NativeShownAt(renderer, c.source, c.width, c.height, false, WHITE);
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(asked.size(), 1u) << "read once, and not held at its own size too";
    EXPECT_EQ(asked[0], std::make_pair(c.askedWidth, c.askedHeight));
    Clear();
    SDL_RenderCopy(renderer, copy, nullptr, nullptr);
    EXPECT_EQ(At(WIDTH / 2, HEIGHT / 2), 0xffff0000u);
  }
}

TEST_F(ShownCopyTest, AScaledPictureReachingPastTheEdgeKeepsItsPlace) {
  // Left half red, right half blue, shown past every edge of the 64 x 32 view: the colours
  // must change where the whole picture puts the middle, whatever part of it is in view.
  const struct {
    const char* what;
    int texels;    // across; 4 down
    float left;    // where the picture starts, off the view
    float across;  // its width on screen
    int lastRed, firstBlue;
  } cases[] = {
      {"sixteen pixels a texel", 8, -40, 128, 15, 33},
      {"a little over a pixel a texel", 80, -20, 88, 22, 26},
      {"shrunk", 200, -60, 160, 18, 22},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto texture = Halves(c.texels, 4);
    GeometryBatch batch;
    const Vector2 wide[4] = {
        {c.left, 40}, {c.left + c.across, 40}, {c.left + c.across, -8}, {c.left, -8}};
    batch.AddPicture(texture->Native(renderer), {0, 0, c.texels, 4}, wide, WHITE, false);
    Clear();
    batch.Submit(renderer);
    for (int y : {0, HEIGHT / 2, HEIGHT - 1}) {
      EXPECT_EQ(At(c.lastRed, y), 0xffff0000u) << std::hex << At(c.lastRed, y) << " at y " << y;
      EXPECT_EQ(At(c.firstBlue, y), 0xff0000ffu) << std::hex << At(c.firstBlue, y) << " at y " << y;
    }
  }
  // Wholly outside the view, nothing of it is drawn.
  auto texture = Halves(8, 4);
  GeometryBatch batch;
  const Vector2 away[4] = {{100, 40}, {200, 40}, {200, 0}, {100, 0}};
  batch.AddPicture(texture->Native(renderer), {0, 0, 8, 4}, away, WHITE, false);
  Clear();
  batch.Submit(renderer);
  EXPECT_EQ(At(WIDTH - 1, HEIGHT / 2), 0xff000000u);
}

TEST_F(ShownCopyTest, ACopyMadeLaterInAFrameLeavesWhatTheFrameAlreadyDrawsAlone) {
  // One picture drawn at its own size, then the same one at another size: making the second's
  // copy must not free the texture the first is drawn from before the batch is sent.
  auto texture = Halves(8, 4);
  GeometryBatch batch;
  const Vector2 own[4] = {{0, 4}, {8, 4}, {8, 0}, {0, 0}};
  batch.AddPicture(texture->Native(renderer), {0, 0, 8, 4}, own, WHITE, false);
  SDL_Texture* copy = texture->NativeShownAt(renderer, {0, 0, 8, 4}, 32, 16, false, WHITE);
  ASSERT_NE(copy, nullptr);
  const Vector2 scaled[4] = {{16, 30}, {48, 30}, {48, 14}, {16, 14}};
  batch.AddPicture(copy, {0, 0, 32, 16}, scaled, WHITE, false);
  Clear();
  batch.Submit(renderer);
  EXPECT_EQ(At(1, 1), 0xffff0000u) << "the picture at its own size";
  EXPECT_EQ(At(18, 20), 0xffff0000u) << "its scaled copy";

  // Nothing draws the full-size texture any more: a later frame lets it go, and the copy stays.
  Engine engine;
  engine.RunFrame(1.0 / 60.0);
  EXPECT_EQ(texture->NativeShownAt(renderer, {0, 0, 8, 4}, 32, 16, false, WHITE), copy);
}

class BackdropCacheTest : public ShownCopyTest {
 protected:
  /// Two overlapping pictures (the second half transparent) and a triangle over them.
  void Build(GeometryBatch& batch, float secondX) {
    batch.Clear();
    const Vector2 first[4] = {{0, 30}, {40, 30}, {40, 0}, {0, 0}};
    batch.AddPicture(red->Native(renderer), {0, 0, 4, 4}, first, {255, 255, 255, 255}, false);
    const Vector2 second[4] = {{secondX, 28}, {secondX + 30, 28}, {secondX + 30, 4}, {secondX, 4}};
    batch.AddPicture(blue->Native(renderer), {0, 0, 4, 4}, second, {255, 255, 255, 128}, false);
    int a = batch.AddVertex({50, 30}, {0, 255, 0, 255});
    int b = batch.AddVertex({63, 30}, {0, 255, 0, 255});
    int c = batch.AddVertex({63, 10}, {0, 255, 0, 255});
    batch.AddTriangle(a, b, c);
  }
  /// The frame as the batch draws it without a cache.
  std::vector<std::uint32_t> Direct(const GeometryBatch& batch) {
    SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
    SDL_RenderClear(renderer);
    batch.Submit(renderer);
    return Pixels();
  }
  std::vector<std::uint32_t> Cached(BackdropCache& cache, const GeometryBatch& batch) {
    batch.Submit(renderer, cache.Draw(renderer, batch, {10, 20, 30, 255}));
    return Pixels();
  }

  std::shared_ptr<Texture2D> red = Solid({1, 0, 0, 1});
  std::shared_ptr<Texture2D> blue = Solid({0, 0, 1, 1});

  static std::shared_ptr<Texture2D> Solid(Color color) {
    auto texture = std::make_shared<Texture2D>(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) texture->SetPixel(x, y, color);
    texture->Apply();
    return texture;
  }
};

TEST_F(BackdropCacheTest, StillPicturesAreComposedOnceAndLookTheSame) {
  GeometryBatch batch;
  BackdropCache cache;
  Build(batch, 8);
  std::vector<std::uint32_t> expected = Direct(batch);

  EXPECT_EQ(Cached(cache, batch), expected);
  EXPECT_FALSE(cache.lastFromCache()) << "a picture seen once is drawn directly";
  // Seen twice in a row, the software renderer's drawing of it is kept; then it is copied.
  EXPECT_EQ(Cached(cache, batch), expected);
  EXPECT_FALSE(cache.lastFromCache());
  EXPECT_EQ(Cached(cache, batch), expected);
  EXPECT_TRUE(cache.lastFromCache());
  EXPECT_EQ(Cached(cache, batch), expected);
  EXPECT_TRUE(cache.lastFromCache());
}

TEST_F(BackdropCacheTest, AMovedPictureOrNewPixelsAreDrawnAnew) {
  GeometryBatch batch;
  BackdropCache cache;
  Build(batch, 8);
  for (int frame = 0; frame < 3; ++frame) Cached(cache, batch);
  ASSERT_TRUE(cache.lastFromCache());

  Build(batch, 12);
  std::vector<std::uint32_t> moved = Direct(batch);
  EXPECT_EQ(Cached(cache, batch), moved);
  EXPECT_FALSE(cache.lastFromCache());

  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) red->SetPixel(x, y, Color{1, 1, 0, 1});
  red->Apply();
  Build(batch, 12);
  std::vector<std::uint32_t> repainted = Direct(batch);
  EXPECT_NE(repainted, moved);
  EXPECT_EQ(Cached(cache, batch), repainted);
  EXPECT_FALSE(cache.lastFromCache());
}

}  // namespace
}  // namespace engine
