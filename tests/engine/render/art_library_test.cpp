/*
 * Loads SVG and PNG files through the art library and checks the textures that come back, the
 * cache behind them and the errors logged. Every test gets its own asset folder on disk and starts
 * with an empty cache, while a log listener gathers errors for the tests to count. Small art is
 * checked for size, colour and caching. Large art is followed further, since its pixels are read
 * late, let go and read again: from its file to a pixel, to a renderer's copy, and to a file that
 * has gone.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"
#include "engine/render/art_library.h"
#include "tests/engine/headless_window.h"

namespace engine {
namespace {

// The asset root, the log listener and the art cache are shared by the whole process, so SetUp
// points them at this test and TearDown puts them back.
class ArtLibraryTest : public testing::Test {
 protected:
  void SetUp() override {
    previousRoot = AssetFolder::root();
    // Named after the running test, so that different tests do not write into each other's folder.
    folder = std::filesystem::temp_directory_path() /
             ("glacium_art_" +
              std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder / "art");
    AssetFolder::SetRoot(folder.string());
    // The tests reuse names such as art/wide.svg; a texture cached by an earlier test would be
    // returned instead of reading the new file.
    ArtLibrary::Clear();
    Log::SetQuiet(true);
    Log::SetListener([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::ERROR) errors.push_back(line);
    });
  }
  void TearDown() override {
    // The listener holds a pointer to this fixture, so it has to go before the fixture does.
    Log::SetListener({});
    Log::SetQuiet(false);
    ArtLibrary::Clear();
    AssetFolder::SetRoot(previousRoot);
    std::filesystem::remove_all(folder);
  }
  void Write(const std::string& relative, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test loads it. The art folder must already exist, as a stream does not create folders.
    std::ofstream(folder / relative) << text;
  }

  std::string previousRoot;
  std::filesystem::path folder;
  std::vector<std::string> errors;
};

// Twice as wide as high and red all over, so any pixel tells whether it was drawn.
constexpr const char* WIDE_SVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
    R"(<rect x="0" y="0" width="20" height="10" fill="#ff0000"/></svg>)";

TEST_F(ArtLibraryTest, BadFilesGiveThePlaceholderAndOneErrorNamingThem) {
  Write("art/broken.svg", "this is not a drawing");
  Write("art/broken.png", "nor a picture");
  // A good drawing beside the folder, a FIFO and a link to a device in it: none is read.
  std::ofstream(folder.string() + "-outside.svg") << WIDE_SVG;
  // Opening a FIFO to read waits for a writer, and /dev/zero has no end: a loader that tried
  // either would hang here rather than fail.
  ASSERT_EQ(::mkfifo((folder / "art/fifo.svg").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder / "art/zero.png");
  // Leads out of the asset folder to a valid drawing, so a placeholder can't be put down to bad
  // contents.
  const std::string outside = "../" + folder.filename().string() + "-outside.svg";
  for (const std::string& name : {std::string("art/missing.svg"), std::string("art/broken.svg"),
                                  std::string("art/broken.png"), outside, std::string("/dev/zero"),
                                  std::string("art/fifo.svg"), std::string("art/zero.png")}) {
    SCOPED_TRACE(name);
    errors.clear();
    EXPECT_TRUE(ArtLibrary::IsPlaceholder(ArtLibrary::Load(name, 64, 64)));
    // The second load must give the placeholder again without logging: the count below is for
    // both.
    EXPECT_TRUE(ArtLibrary::IsPlaceholder(ArtLibrary::Load(name, 64, 64)));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
  }
  // It lies beside the folder, where the remove_all in TearDown does not reach.
  std::filesystem::remove(folder.string() + "-outside.svg");
}

TEST_F(ArtLibraryTest, SvgIsDrawnAtTheAskedSizeAndCachedPerSize) {
  Write("art/wide.svg", WIDE_SVG);
  auto big = ArtLibrary::Load("art/wide.svg", 200, 100);
  ASSERT_FALSE(ArtLibrary::IsPlaceholder(big));
  EXPECT_EQ(big->width(), 200);
  EXPECT_EQ(big->height(), 100);
  Color middle = big->GetPixel(100, 50);
  EXPECT_NEAR(middle.r, 1.0f, 0.01f);
  EXPECT_NEAR(middle.g, 0.0f, 0.01f);
  // Compares pointers: the same name and size must give the very same texture, not an equal one.
  EXPECT_EQ(ArtLibrary::Load("art/wide.svg", 200, 100), big);
  auto small = ArtLibrary::Load("art/wide.svg", 40, 20);
  EXPECT_NE(small, big);
  EXPECT_EQ(small->width(), 40);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ArtLibraryTest, SpriteHasTheAskedWorldSize) {
  Write("art/wide.svg", WIDE_SVG);
  // 2 x 1 units at 64 pixels a unit ask for a drawing of 128 x 64 pixels.
  auto sprite = ArtLibrary::LoadSprite("art/wide.svg", {2.0f, 1.0f}, 64.0f);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture()->width(), 128);
  EXPECT_NEAR(sprite->worldSize().x, 2.0f, 1e-4f);
  EXPECT_NEAR(sprite->worldSize().y, 1.0f, 1e-4f);
}

TEST_F(ArtLibraryTest, PngKeepsItsOwnSize) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 6, 3, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0, 255, 0, 255));
  ASSERT_EQ(IMG_SavePNG(surface, (folder / "art/green.png").string().c_str()), 0);
  SDL_FreeSurface(surface);
  // The asked 100 x 100 is ignored for a PNG, which stays 6 x 3.
  auto texture = ArtLibrary::Load("art/green.png", 100, 100);
  ASSERT_FALSE(ArtLibrary::IsPlaceholder(texture));
  EXPECT_EQ(texture->width(), 6);
  EXPECT_EQ(texture->height(), 3);
  EXPECT_NEAR(texture->GetPixel(2, 1).g, 1.0f, 0.01f);
}

TEST_F(ArtLibraryTest, ReleasingUnusedKeepsOnlyWhatIsStillHeld) {
  Write("art/wide.svg", WIDE_SVG);
  auto held = ArtLibrary::Load("art/wide.svg", 20, 10);
  // The returned shared pointer ends with this statement, leaving the cache as the one owner;
  // `held` keeps the other size alive through ReleaseUnused.
  std::weak_ptr<Texture2D> dropped = ArtLibrary::Load("art/wide.svg", 40, 20);
  ASSERT_FALSE(dropped.expired()) << "the cache holds what it loaded";
  ArtLibrary::ReleaseUnused();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(ArtLibrary::Load("art/wide.svg", 20, 10), held);
  EXPECT_FALSE(ArtLibrary::IsPlaceholder(ArtLibrary::Load("art/wide.svg", 40, 20)));
}

TEST_F(ArtLibraryTest, LargeArtReadsItsPixelsBackAfterLettingThemGo) {
  Write("art/wide.svg", WIDE_SVG);
  auto window = testing_support::HeadlessWindow(64, 64);
  ASSERT_NE(window, nullptr);
  // Large enough to let its pixels go once the renderer holds a copy of it.
  auto texture = ArtLibrary::Load("art/wide.svg", 1200, 600);
  ASSERT_FALSE(ArtLibrary::IsPlaceholder(texture));
  ASSERT_NE(texture->NativeShownAt(window->renderer(), {0, 0, 1200, 600}, 60, 30, false,
                                   {255, 255, 255, 255}),
            nullptr);
  // Asked for after the renderer got its copy, so the pixels have to be fetched again for this.
  Color middle = texture->GetPixel(600, 300);
  EXPECT_NEAR(middle.r, 1.0f, 0.01f);
  EXPECT_NEAR(middle.a, 1.0f, 0.01f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ArtLibraryTest, LargeArtIsReadWhenFirstNeededAtTheSizeDrawingItGives) {
  Write("art/wide.svg", WIDE_SVG);
  const std::string path = AssetFolder::Path("art/wide.svg");
  // Asked sizes of the drawing's shape and of others, where the drawing keeps its own shape.
  const std::pair<int, int> asked[] = {
      {1200, 600}, {1311, 655}, {1000, 700}, {700, 1000}, {999, 333}};
  for (auto [width, height] : asked) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    // SDL_image's own result is the measure. It fits the drawing into the box: 1000 x 700 comes
    // out as 1000 x 500. It leaves the stream open, hence the close after it.
    SDL_Surface* drawn = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    ASSERT_NE(drawn, nullptr);
    auto texture = ArtLibrary::Load("art/wide.svg", width, height);
    // The size is compared before any pixel is asked for, so it must be right without one having
    // been read.
    EXPECT_EQ(texture->width(), drawn->w);
    EXPECT_EQ(texture->height(), drawn->h);
    SDL_FreeSurface(drawn);
    Color middle = texture->GetPixel(texture->width() / 2, texture->height() / 2);
    EXPECT_NEAR(middle.r, 1.0f, 0.01f);
    EXPECT_NEAR(middle.a, 1.0f, 0.01f);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ArtLibraryTest, LargeArtIsDrawnStraightAtTheSizeItIsShown) {
  // Red on the left, blue on the right; SDL_image draws it in another byte order than the
  // texture's own, and to fit a box it may come out a pixel short one way.
  Write("art/halves.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)"
        R"(<rect x="0" y="0" width="10" height="10" fill="#ff0000"/>)"
        R"(<rect x="10" y="0" width="10" height="10" fill="#0000ff"/></svg>)");
  auto window = testing_support::HeadlessWindow(64, 64);
  ASSERT_NE(window, nullptr);
  SDL_Renderer* renderer = window->renderer();
  const struct {
    // Half the size, a pixel off it either way, another shape, and twice the size.
    int width, height;
  } shown[] = {{600, 300}, {601, 300}, {599, 301}, {900, 200}, {2400, 1200}};
  for (auto [width, height] : shown) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    // Makes Load build a new texture for each size, with no copies left from the size before.
    ArtLibrary::Clear();
    auto texture = ArtLibrary::Load("art/halves.svg", 1200, 600);
    SDL_Texture* copy = texture->NativeShownAt(renderer, {0, 0, 1200, 600}, width, height, false,
                                               {255, 255, 255, 255});
    ASSERT_NE(copy, nullptr);
    int w = 0, h = 0;
    SDL_QueryTexture(copy, nullptr, nullptr, &w, &h);
    EXPECT_EQ(w, width);
    EXPECT_EQ(h, height);
    // Drawn into the target at its own size: a pixel in from each corner keeps its colour.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    std::uint32_t corners[2];
    // The copies are larger than the 64 x 64 window, so a 32 pixel square from the top-left and
    // one from the bottom-right are copied over unscaled, each in turn to the window's corner.
    SDL_Rect parts[2] = {{0, 0, 32, 32}, {width - 32, height - 32, 32, 32}};
    for (int i = 0; i < 2; ++i) {
      SDL_Rect to{0, 0, 32, 32};
      SDL_RenderCopy(renderer, copy, &parts[i], &to);
      SDL_Rect at{1, 1, 1, 1};
      SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_ARGB8888, &corners[i], 4);
    }
    // ARGB: opaque red, then opaque blue. With red and blue swapped the two values would change
    // places.
    EXPECT_EQ(corners[0], 0xffff0000u) << std::hex << corners[0];
    EXPECT_EQ(corners[1], 0xff0000ffu) << std::hex << corners[1];
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ArtLibraryTest, LargeArtGoneBeforeItIsDrawnSaysSoOnce) {
  Write("art/wide.svg", WIDE_SVG);
  auto texture = ArtLibrary::Load("art/wide.svg", 1200, 600);
  ASSERT_FALSE(ArtLibrary::IsPlaceholder(texture));
  // Load has succeeded by now; the loss can only show when the pixels are wanted.
  std::filesystem::remove(folder / "art/wide.svg");
  EXPECT_EQ(texture->GetPixel(600, 300).a, 0.0f) << "nothing read, nothing shown";
  // A second failed read must not add a second error.
  texture->GetPixel(10, 10);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("wide.svg"), std::string::npos) << errors[0];

  // The same when it is first drawn, at a size it would be drawn at straight from its file.
  errors.clear();
  Write("art/wide.svg", WIDE_SVG);
  // Without this, Load would return the cached texture whose failure has already been reported.
  ArtLibrary::Clear();
  auto window = testing_support::HeadlessWindow(64, 64);
  ASSERT_NE(window, nullptr);
  auto drawn = ArtLibrary::Load("art/wide.svg", 1200, 600);
  std::filesystem::remove(folder / "art/wide.svg");
  // Several frames, as a game would draw it, and still one error in all.
  for (int frame = 0; frame < 3; ++frame)
    drawn->NativeShownAt(window->renderer(), {0, 0, 1200, 600}, 600, 300, false,
                         {255, 255, 255, 255});
  EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace engine
