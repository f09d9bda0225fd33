#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "duckdrop/goal.h"
#include "engine/render/colour_vision.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "menus/level_button.h"
#include "scenes/scene_content.h"
#include "scenes/test_scene.h"
#include "scenes/test_scene_controls.h"
#include "scenes/test_scene_layout_file.h"
#include "shop/gui_shop_item.h"

namespace glacium {
namespace {

using engine::Color;
using engine::ColourVision;

// Below a CIEDE2000 difference of about 10 two flat colours start to look like one at a glance;
// a child should never have to compare two states side by side to tell them apart.
constexpr float MIN_DIFFERENCE = 10.0f;
// A step of lightness as well, so the two states still read apart where hue fails: on a faded
// classroom projector, or for a player who tells colours by lightness alone.
constexpr float MIN_CONTRAST = 1.4f;

// Where the body of a 128-pixel star picture lies, between its outline and its inner facet.
constexpr int STAR_BODY_X = 64;
constexpr int STAR_BODY_Y = 28;

// The colour a star picture shows at its body, laid over the white card or ice it sits on.
Color StarBody(const std::string& art) {
  std::string path = std::string(GLACIUM_SOURCE_DIR) + "/assets/" + art;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  EXPECT_NE(loaded, nullptr) << path << ": " << IMG_GetError();
  if (!loaded) return {};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  const auto* pixel =
      static_cast<const Uint8*>(rgba->pixels) + STAR_BODY_Y * rgba->pitch + 4 * STAR_BODY_X;
  float alpha = pixel[3] / 255.0f;
  Color body{pixel[0] / 255.0f * alpha + (1 - alpha), pixel[1] / 255.0f * alpha + (1 - alpha),
             pixel[2] / 255.0f * alpha + (1 - alpha)};
  SDL_FreeSurface(rgba);
  return body;
}

struct Pair {
  const char* what;
  Color first, second;
  /// What besides colour tells the two apart, if anything; such a pair may share its lightness.
  const char* otherCue = nullptr;
};

std::array<Pair, 7> Palette() {
  TestSceneLayoutFile::Result layout =
      TestSceneLayoutFile::Read(SceneContent::Path(TestScene::LAYOUT_FILE));
  EXPECT_TRUE(layout.layout) << layout.error;
  Color coldWater = layout.layout ? layout.layout->sea.color : Color{};
  engine::Toggle toggle;
  engine::Slider slider;
  return {{
      {"cold and warm water", coldWater, TestSceneControls::WARM_WATER},
      {"earned and empty star", StarBody("art/icon_star.svg"), StarBody("art/icon_star_empty.svg"),
       "the empty star is hollow, where the earned one has a filled facet and a shine"},
      {"shown and hidden goal", Goal::SHOWN_TINT, Goal::HIDDEN_TINT},
      {"selected and buy shop button", GUIShopItem::SELECTED_COLOUR, GUIShopItem::BUY_COLOUR},
      {"open and locked level button", Color::White(), LevelButton::LOCKED_TINT},
      {"toggle on and off", toggle.color(), Color::White()},
      {"slider fill and track", slider.color(), engine::Slider::TRACK_COLOR},
  }};
}

TEST(PaletteColourVision, StatesStayApartForRedGreenDeficiencies) {
  for (const Pair& pair : Palette()) {
    SCOPED_TRACE(pair.what);
    EXPECT_GE(ColourVision::DeltaE2000(pair.first, pair.second), MIN_DIFFERENCE);
    for (auto deficiency :
         {ColourVision::Deficiency::PROTANOPIA, ColourVision::Deficiency::DEUTERANOPIA}) {
      Color first = ColourVision::Simulate(pair.first, deficiency);
      Color second = ColourVision::Simulate(pair.second, deficiency);
      EXPECT_GE(ColourVision::DeltaE2000(first, second), MIN_DIFFERENCE)
          << ColourVision::Name(deficiency);
      if (!pair.otherCue) {
        EXPECT_GE(ColourVision::ContrastRatio(first, second), MIN_CONTRAST)
            << ColourVision::Name(deficiency);
      }
    }
  }
}

}  // namespace
}  // namespace glacium
