#include "simulation/height_lookup.h"

#include <gtest/gtest.h>

namespace glacium {
namespace {

TEST(HeightLookup, GivesTheCurvesExactValueInAnyOrder) {
  engine::Curve curve({{0.0f, 2.0f, 0.0f, 0.0f},
                       {12.0f, -2.0f, -0.3f, -0.3f},
                       {12.0f, -3.0f, 0.0f, 0.0f},  // two keys at one time: a step
                       {30.0f, -12.0f, -0.5f, 0.7f},
                       {60.0f, -25.0f, 0.0f, 0.0f}});
  HeightLookup lookup(curve);
  // Seawards, back towards the divide, and jumping about: the remembered segment must not matter.
  std::vector<float> xs;
  for (float x = -5.0f; x < 70.0f; x += 0.37f) xs.push_back(x);
  for (float x = 70.0f; x > -5.0f; x -= 1.13f) xs.push_back(x);
  for (float x : {12.0f, 11.999f, 30.0f, 0.0f, 59.99f, 12.0001f}) xs.push_back(x);
  for (float x : xs) EXPECT_EQ(lookup(x), curve.Evaluate(x)) << x;

  engine::Curve none;
  EXPECT_EQ(HeightLookup(none)(3.0f), 0.0f);
}

}  // namespace
}  // namespace glacium
