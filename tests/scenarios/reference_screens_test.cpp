// Level 1, a Greenland level and the level map, played headless at 1280x720 with a fixed seed and
// frame time up to a fixed moment, must look like the reference pictures in tests/data/screens:
// faster drawing may move an edge by a shade, not change the art. Each channel may differ by a
// little, and a small share of the pixels by more (anti-aliased edges drawn another way).
//
// The references are renewed only on purpose, when a scene is meant to look different:
//   make screens
// (or GLACIUM_UPDATE_SCREENS=1 glacium_tests --gtest_filter='ReferenceScreens.*').
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;

/// A channel further than this from the reference counts the pixel as changed.
constexpr int CHANNEL_TOLERANCE = 24;
/// Share of changed pixels a picture may have and still look the same.
constexpr double CHANGED_SHARE_ALLOWED = 0.01;

struct Screen {
  const char* name;
  const char* arguments;
};

// Ten seconds in, level 1 has riders on the ice and its front has calved; the map has settled.
constexpr Screen SCREENS[] = {
    {"level1", "--level 1 --seconds 10"},
    {"greenland", "--level 9 --seconds 10"},
    {"map", "--scene Map --seconds 1"},
};

void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr LoadArgb(const fs::path& path) {
  SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!loaded) return {nullptr, SDL_FreeSurface};
  return {SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface};
}

std::uint32_t PixelAt(const SDL_Surface& s, int x, int y) {
  std::uint32_t value;
  std::memcpy(&value, static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4, 4);
  return value;
}

/// Share of pixels whose channels differ by more than the tolerance; 1 when the sizes differ.
double ChangedShare(const SDL_Surface& a, const SDL_Surface& b) {
  if (a.w != b.w || a.h != b.h) return 1.0;
  long changed = 0;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      std::uint32_t p = PixelAt(a, x, y), q = PixelAt(b, x, y);
      for (int shift = 0; shift < 32; shift += 8) {
        int d = int((p >> shift) & 0xff) - int((q >> shift) & 0xff);
        if (d > CHANNEL_TOLERANCE || d < -CHANNEL_TOLERANCE) {
          ++changed;
          break;
        }
      }
    }
  return double(changed) / (double(a.w) * double(a.h));
}

/// A file name in the temporary folder of this test process alone: other checkouts on the
/// machine may run the same test at the same time.
fs::path TempFile(const std::string& name) {
  return fs::path(::testing::TempDir()) / (name + "_" + std::to_string(getpid()));
}

bool TakeScreenshot(const Screen& screen, const fs::path& png) {
  fs::path prefs = TempFile(std::string("screens_prefs_") + screen.name);
  fs::remove(prefs);
  fs::remove(png);
  std::string command = std::string(GLACIUM_BINARY) + " --headless --size 1280x720 --seed 17 " +
                        "--frame-dt 0.0166666667 " + screen.arguments + " --prefs " +
                        prefs.string() + " --screenshot " + png.string() + " >/dev/null 2>&1";
  int status = std::system(command.c_str());
  fs::remove(prefs);
  return status == 0 && fs::exists(png);
}

class ReferenceScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(ReferenceScreens, LookAsTheReference) {
  const Screen& screen = GetParam();
  fs::path reference =
      fs::path(GLACIUM_TEST_DATA) / "screens" / (std::string(screen.name) + ".png");
  fs::path shot = TempFile(std::string("screen_") + screen.name).replace_extension(".png");
  ASSERT_TRUE(TakeScreenshot(screen, shot)) << "the headless run wrote no " << shot;

  if (const char* update = std::getenv("GLACIUM_UPDATE_SCREENS"); update && *update == '1') {
    fs::create_directories(reference.parent_path());
    fs::copy_file(shot, reference, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "reference renewed: " << reference;
  }

  SurfacePtr expected = LoadArgb(reference);
  ASSERT_TRUE(expected) << "no reference picture " << reference << " (make screens)";
  SurfacePtr actual = LoadArgb(shot);
  ASSERT_TRUE(actual) << "cannot read " << shot;
  double share = ChangedShare(*expected, *actual);
  EXPECT_LE(share, CHANGED_SHARE_ALLOWED)
      << screen.name << ": " << share * 100.0 << " % of the pixels changed; see " << shot;
  if (share <= CHANGED_SHARE_ALLOWED) fs::remove(shot);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReferenceScreens, ::testing::ValuesIn(SCREENS),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

// The comparison itself: a picture matches itself, a shade within the tolerance passes, and a
// changed block or another size is caught.
TEST(ReferenceScreenCompare, CountsOnlyPixelsBeyondTheTolerance) {
  auto make = [](int w, int h, std::uint32_t colour) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
                 SDL_FreeSurface);
    SDL_FillRect(s.get(), nullptr, colour);
    return s;
  };
  SurfacePtr base = make(10, 10, 0xff406080);
  SurfacePtr shaded = make(10, 10, 0xff406080 + CHANNEL_TOLERANCE);
  SurfacePtr changed = make(10, 10, 0xff406080);
  SDL_Rect corner{0, 0, 2, 5};
  SDL_FillRect(changed.get(), &corner, 0xff406080 + CHANNEL_TOLERANCE + 1);
  SurfacePtr larger = make(10, 11, 0xff406080);

  EXPECT_EQ(ChangedShare(*base, *base), 0.0);
  EXPECT_EQ(ChangedShare(*base, *shaded), 0.0);
  EXPECT_DOUBLE_EQ(ChangedShare(*base, *changed), 0.10);
  EXPECT_EQ(ChangedShare(*base, *larger), 1.0);
}

}  // namespace
