/*
 * Checks the simulation of two colour-vision deficiencies and the measures used to judge colours:
 * Lab, luminance, contrast ratio and the CIEDE2000 difference. Simulated colours are compared with
 * worked-out values first, then through those measures, so a wrong DeltaE2000 or Luminance can
 * also fail the tests about the simulation.
 */
#include "engine/render/colour_vision.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

using Deficiency = ColourVision::Deficiency;
constexpr std::array<Deficiency, 2> DEFICIENCIES{Deficiency::PROTANOPIA, Deficiency::DEUTERANOPIA};

TEST(ColourVision, GreysAndAlphaLookTheSameToEveryone) {
  for (Deficiency deficiency : DEFICIENCIES)
    for (float grey : {0.0f, 0.2f, 0.5f, 1.0f}) {
      // Alpha is 0.4, unlike any of the greys, so a channel mixed up with it would be noticed. It
      // must come through exactly, while the colour channels pass through a conversion and get a
      // tolerance.
      Color seen = ColourVision::Simulate({grey, grey, grey, 0.4f}, deficiency);
      EXPECT_NEAR(seen.r, grey, 1e-3f) << ColourVision::Name(deficiency);
      EXPECT_NEAR(seen.g, grey, 1e-3f) << ColourVision::Name(deficiency);
      EXPECT_NEAR(seen.b, grey, 1e-3f) << ColourVision::Name(deficiency);
      EXPECT_EQ(seen.a, 0.4f);
    }
}

// Red, green and blue put through the published matrices by hand: catches a matrix read by
// columns instead of rows, or applied to the encoded channels instead of linear light.
TEST(ColourVision, PrimariesLandWhereThePublishedMatricesPutThem) {
  struct Case {
    Deficiency deficiency;
    Color primary, seen;
  };
  // The values are encoded again after the matrix: 0.4266 stands for about 0.152 in linear light.
  // Entries of 0 and 1 can be clamped results. For protanopia the red channel reads 0.152, 1 and 0
  // for the three primaries, which add up to more than the 1 that an unchanged white needs.
  const Case cases[] = {
      {Deficiency::PROTANOPIA, {1, 0, 0}, {0.4266f, 0.3727f, 0}},
      {Deficiency::PROTANOPIA, {0, 1, 0}, {1, 0.8994f, 0}},
      {Deficiency::PROTANOPIA, {0, 0, 1}, {0, 0.3479f, 1}},
      {Deficiency::DEUTERANOPIA, {1, 0, 0}, {0.6401f, 0.5658f, 0}},
      {Deficiency::DEUTERANOPIA, {0, 1, 0}, {0.9361f, 0.8392f, 0.2292f}},
      {Deficiency::DEUTERANOPIA, {0, 0, 1}, {0, 0.2412f, 0.9862f}},
  };
  for (const Case& c : cases) {
    Color seen = ColourVision::Simulate(c.primary, c.deficiency);
    SCOPED_TRACE(ColourVision::Name(c.deficiency));
    EXPECT_NEAR(seen.r, c.seen.r, 1e-3f);
    EXPECT_NEAR(seen.g, c.seen.g, 1e-3f);
    EXPECT_NEAR(seen.b, c.seen.b, 1e-3f);
  }
}

TEST(ColourVision, RedGreenDifferencesShrinkWhileBlueYellowOnesStay) {
  // An orange-red and an olive green of equal lightness, a classic pair to confuse.
  const Color red{0.8f, 0.3f, 0.2f}, green{0.4f, 0.5f, 0.1f};
  const Color blue{0.2f, 0.3f, 0.9f}, yellow{0.9f, 0.8f, 0.2f};
  // The difference in ordinary vision is the yardstick: each deficiency must leave less than a
  // quarter of it.
  const float redGreen = ColourVision::DeltaE2000(red, green);
  for (Deficiency deficiency : DEFICIENCIES) {
    SCOPED_TRACE(ColourVision::Name(deficiency));
    // Both colours are simulated first and measured after, giving the distance as that viewer
    // would see it.
    auto seenApart = [deficiency](Color x, Color y) {
      return ColourVision::DeltaE2000(ColourVision::Simulate(x, deficiency),
                                      ColourVision::Simulate(y, deficiency));
    };
    EXPECT_LT(seenApart(red, green), redGreen / 4);
    EXPECT_GT(seenApart(blue, yellow), 50);
  }
}

TEST(ColourVision, ProtanopiaDarkensRedMoreThanDeuteranopia) {
  const Color red{1, 0, 0};
  // Luminance is compared because hue does not matter here: red must look darker under protanopia
  // than under deuteranopia, and darker than it really is.
  float protan = ColourVision::Luminance(ColourVision::Simulate(red, Deficiency::PROTANOPIA));
  float deutan = ColourVision::Luminance(ColourVision::Simulate(red, Deficiency::DEUTERANOPIA));
  EXPECT_LT(protan, deutan);
  EXPECT_LT(protan, ColourVision::Luminance(red));
}

TEST(ColourVision, LabAndContrastOfKnownColours) {
  // White has a and b of zero only if the conversion's reference white is the white of the RGB
  // space itself.
  ColourVision::Lab white = ColourVision::ToLab(Color::White());
  EXPECT_NEAR(white.l, 100, 0.01f);
  EXPECT_NEAR(white.a, 0, 0.01f);
  EXPECT_NEAR(white.b, 0, 0.01f);
  ColourVision::Lab red = ColourVision::ToLab({1, 0, 0});
  EXPECT_NEAR(red.l, 53.24f, 0.05f);
  EXPECT_NEAR(red.a, 80.09f, 0.1f);
  EXPECT_NEAR(red.b, 67.20f, 0.1f);
  // The ratio is (lighter + 0.05) / (darker + 0.05): 1.05 / 0.05 = 21 for black and white, and 1
  // for equal colours.
  EXPECT_NEAR(ColourVision::ContrastRatio(Color::Black(), Color::White()), 21, 1e-3f);
  EXPECT_NEAR(ColourVision::ContrastRatio(Color::White(), Color::White()), 1, 1e-6f);
}

// Pairs from the published test data of the CIEDE2000 formula, chosen for the awkward cases:
// hues across 0/360, a grey against a colour, and large differences.
TEST(ColourVision, DeltaE2000MatchesThePublishedPairs) {
  struct Case {
    ColourVision::Lab first, second;
    float expected;
  };
  // The second pair sets a grey, which has no hue angle, against a colour. In the third the hues
  // are almost 180 degrees apart, where tiny changes decide which way round their mean is taken.
  const Case cases[] = {
      {{50, 2.6772f, -79.7751f}, {50, 0, -82.7485f}, 2.0425f},
      {{50, 0, 0}, {50, -1, 2}, 2.3669f},
      {{50, 2.49f, -0.001f}, {50, -2.49f, 0.0009f}, 7.1792f},
      {{50, 2.5f, 0}, {50, 3.1736f, 0.5854f}, 1.0f},
      {{50, 2.5f, 0}, {73, 25, -18}, 27.1492f},
      {{60.2574f, -34.0099f, 36.2677f}, {60.4626f, -34.1751f, 39.4387f}, 1.2644f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(ColourVision::DeltaE2000(c.first, c.second), c.expected, 1e-3f);
    // Swapping the colours must not change the distance, although hue differences inside the
    // formula carry a sign.
    EXPECT_NEAR(ColourVision::DeltaE2000(c.second, c.first), c.expected, 1e-3f);
  }
}

}  // namespace
}  // namespace engine
