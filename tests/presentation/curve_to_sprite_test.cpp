/*
 * Checks how a curve becomes a filled texture and a placed sprite. Init combines the profile, a
 * scale in pixels per unit and a lower bound, which the component's own curve may push further
 * down; GenerateTexture makes the pixels and sets yOffset, and Init then hands the sprite to the
 * renderer and moves it. Bad input is reported through the log, so the fixture collects error
 * lines and several tests count them. Sizes come from the keys: the last time cut to a whole
 * number, and the highest value rounded up.
 */
#include "presentation/curve_to_sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/transform.h"
#include "tests/engine/headless_window.h"

namespace glacium {
namespace {

using engine::Curve;

constexpr engine::Color FILL{1.0f, 0.0f, 0.0f, 1.0f};

class CurveToSpriteTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      if (level == engine::Log::Level::ERROR) errors_.push_back(line);
    });
    engine::Scene& scene = engine::SceneManager::GetActiveScene();
    ground_ = scene.CreateGameObject("ground")->AddComponent<engine::SpriteRenderer>();
    ground_->SetColor(FILL);
    engine::GameObject* owner = scene.CreateGameObject("bedrock");
    // Placed off the origin, so the tests can tell which coordinates the drawing takes over.
    owner->transform().SetPosition({5.0f, 6.0f, 3.0f});
    drawer_ = owner->AddComponent<CurveToSprite>();
    drawer_->renderer = ground_;
  }
  // The listener captures this fixture and must be gone before the fixture is destroyed.
  void TearDown() override { engine::Log::SetListener({}); }

  int NotValidLines() const {
    int count = 0;
    for (const std::string& line : errors_) count += line == "Curve Not Valid";
    return count;
  }

  engine::Engine engine_;
  engine::SpriteRenderer* ground_ = nullptr;
  CurveToSprite* drawer_ = nullptr;
  std::vector<std::string> errors_;
};

TEST_F(CurveToSpriteTest, InitDrawsTheBedrockExampleAndPlacesIt) {
  Curve bedrock({{0.0f, -10.0f}, {40.0f, 2.2f}});
  drawer_->Init(&bedrock, 20, -15);

  ASSERT_NE(drawer_->tex, nullptr);
  // 40 x 20 = 800 wide. The top key 2.2 rounds up to 3, so the height is (3 + 15) x 20 = 360, and
  // the offset is half a unit above the bound of -15.
  EXPECT_EQ(drawer_->tex->width(), 800);
  EXPECT_EQ(drawer_->tex->height(), 360);
  EXPECT_EQ(drawer_->tex->filterMode(), engine::Texture2D::FilterMode::BILINEAR);
  EXPECT_EQ(drawer_->yOffset, -14.5f);
  ASSERT_NE(drawer_->sprite, nullptr);
  EXPECT_EQ(ground_->sprite(), drawer_->sprite);
  EXPECT_EQ(drawer_->sprite->pivot(), engine::Vector2(0.0f, 0.0f));
  EXPECT_EQ(drawer_->sprite->pixelsPerUnit(), 20.0f);
  // Only the depth of 3 comes from the owner; its x of 5 and y of 6 are not used.
  EXPECT_EQ(ground_->transform().position(), engine::Vector3(0.0f, -14.5f, 3.0f));
  // The own curve is unset: reported once, and the lower bound of -15 stands.
  EXPECT_EQ(NotValidLines(), 1);
  EXPECT_EQ(errors_.size(), 1u);
}

TEST_F(CurveToSpriteTest, ALargeDrawingReadsTheSameOnceTheRendererHoldsIt) {
  Curve bedrock({{0.0f, -10.0f}, {40.0f, 2.2f}});
  drawer_->Init(&bedrock, 20, -15);
  ASSERT_NE(drawer_->tex, nullptr);
  const int width = drawer_->tex->width(), height = drawer_->tex->height();
  std::vector<engine::Color> before;
  // Steps of 7 and 3 sample the whole picture. The second pass must visit the pixels in the same
  // order, because k just counts along.
  for (int i = 0; i < width; i += 7)
    for (int j = 0; j < height; j += 3) before.push_back(drawer_->tex->GetPixel(i, j));
  // Uploaded, the texture lets its pixels go; they are drawn again from the profile.
  auto window = engine::testing_support::HeadlessWindow(64, 64);
  ASSERT_NE(window, nullptr);
  // Asking for the native texture is what uploads it.
  ASSERT_NE(drawer_->tex->Native(window->renderer()), nullptr);
  size_t k = 0, changed = 0;
  for (int i = 0; i < width; i += 7)
    for (int j = 0; j < height; j += 3) changed += !(drawer_->tex->GetPixel(i, j) == before[k++]);
  EXPECT_EQ(changed, 0u);
}

TEST_F(CurveToSpriteTest, APixelIsFilledOnlyStrictlyBelowTheCurve) {
  // At x = 0 the curve is exactly 1; with low -2 and scale 10 row 30 sits at height 1 exactly.
  Curve profile({{0.0f, 1.0f}, {4.0f, 3.0f}});
  auto tex = drawer_->GenerateTexture(&profile, 10, -2);
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 40);
  EXPECT_EQ(tex->height(), 50);
  EXPECT_EQ(drawer_->yOffset, -1.5f);
  EXPECT_EQ(tex->GetPixel(0, 0), FILL);
  // Row 29 is at 29 / 10 - 2 = 0.9, below the curve's 1; row 30 is at exactly 1 and stays empty.
  EXPECT_EQ(tex->GetPixel(0, 29), FILL);
  engine::Color empty = tex->GetPixel(0, 30);
  EXPECT_EQ(empty.a, 0.0f);
  EXPECT_NEAR(empty.r, 0.3f, 1.0f / 255.0f);
  EXPECT_NEAR(empty.g, 0.3f, 1.0f / 255.0f);
  EXPECT_NEAR(empty.b, 0.3f, 1.0f / 255.0f);
  EXPECT_EQ(tex->GetPixel(0, 49).a, 0.0f);
}

TEST_F(CurveToSpriteTest, EveryPixelFollowsTheRuleOnAnUnevenProfile) {
  // An awkward scale and steep tangents put many column edges close to a row boundary.
  Curve profile({{0.0f, -3.3f, 0.0f, 4.0f}, {2.5f, 1.7f, -3.0f, -1.0f}, {6.2f, -0.4f, 2.0f, 0.0f}});
  const int scale = 7;
  const int low = -4;
  auto tex = drawer_->GenerateTexture(&profile, scale, low);
  ASSERT_NE(tex, nullptr);
  // The last time 6.2 is cut to 6 and the top key 1.7 rounds up to 2, so the picture is 42 by 42.
  ASSERT_EQ(tex->width(), 6 * scale);
  ASSERT_EQ(tex->height(), (2 - low) * scale);
  int mismatches = 0;
  for (int i = 0; i < tex->width(); ++i)
    for (int j = 0; j < tex->height(); ++j) {
      // The same rule worked out pixel by pixel in floats; a filling done by whole columns must
      // agree with it even where rounding decides the row.
      bool filled =
          profile.Evaluate(float(i) / float(scale)) > float(j) / float(scale) + float(low);
      mismatches += (tex->GetPixel(i, j).a == 1.0f) != filled;
    }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(CurveToSpriteTest, SizesFollowTheKeysAndTheLowerBound) {
  // Traced for the first case: min 5 becomes 0 and the top 4.5 becomes 5, so the height is 5 x 20
  // = 100 and the offset 0 + 0.5. In the last, (2 + 2) x 4 = 16, as a top of 2 is already whole.
  const struct {
    const char* what;
    Curve curve;
    int scale;
    int min;
    int width;
    int height;
    float yOffset;
  } cases[] = {
      {"a positive min counts as 0", Curve({{0, 1}, {10, 4.5f}}), 20, 5, 200, 100, 0.5f},
      {"the last time is cut to 39", Curve({{0, -1}, {39.9f, 2}}), 20, -3, 780, 100, -2.5f},
      {"a whole top adds no row", Curve({{0, 2}, {3, -1}}), 4, -2, 12, 16, -1.5f},
  };
  for (const auto& c : cases) {
    auto tex = drawer_->GenerateTexture(&c.curve, c.scale, c.min);
    ASSERT_NE(tex, nullptr) << c.what;
    EXPECT_EQ(tex->width(), c.width) << c.what;
    EXPECT_EQ(tex->height(), c.height) << c.what;
    EXPECT_EQ(drawer_->yOffset, c.yOffset) << c.what;
  }
}

TEST_F(CurveToSpriteTest, TheOwnCurveCanLowerTheBound) {
  Curve bedrock({{0.0f, -10.0f}, {40.0f, 2.2f}});
  // The own lowest key is rounded down and the lower bound wins, plus the half unit: -20.5 gives
  // -21 and then -20.5, while -3 cannot raise -15. Without a min, -7.2 gives -8 and then -7.5, and
  // a positive floor counts as 0.
  const struct {
    const char* what;
    Curve own;
    bool withMin;
    float yOffset;
  } cases[] = {
      {"own lowest key below min", Curve({{0, -20.5f}, {5, 0}}), true, -20.5f},
      {"own lowest key above min", Curve({{0, -3.0f}, {5, 0}}), true, -14.5f},
      {"no min: the own floor", Curve({{0, -7.2f}, {5, 0}}), false, -7.5f},
      {"no min, positive own floor", Curve({{0, 2.5f}, {5, 3}}), false, 0.5f},
  };
  for (const auto& c : cases) {
    drawer_->curve = c.own;
    if (c.withMin)
      drawer_->Init(&bedrock, 20, -15);
    else
      drawer_->Init(&bedrock, 20);
    EXPECT_EQ(drawer_->yOffset, c.yOffset) << c.what;
    EXPECT_EQ(ground_->transform().position().y, c.yOffset) << c.what;
  }
  EXPECT_TRUE(errors_.empty()) << testing::PrintToString(errors_);
}

TEST_F(CurveToSpriteTest, AMissingOrKeylessCurveIsNotValid) {
  Curve keyless;
  const Curve* invalid[] = {nullptr, &keyless};
  for (const Curve* curve : invalid) {
    errors_.clear();
    EXPECT_EQ(CurveToSprite::GetCurveMaxValue(curve), -1.0f);
    EXPECT_EQ(CurveToSprite::GetCurveMinValue(curve), -1.0f);
    EXPECT_EQ(CurveToSprite::GetCurveTime(curve), -1.0f);
    // One line for each of the three queries, none of which may crash on null.
    EXPECT_EQ(NotValidLines(), 3);
  }
}

TEST_F(CurveToSpriteTest, NothingIsDrawnWhenTheProfileHasNoPixels) {
  Curve keyless;
  // Its last time is 0, so the picture would have no width.
  Curve onePoint({{0.0f, 3.0f}});
  Curve bedrock({{0.0f, -10.0f}, {40.0f, 2.2f}});
  // Too large to draw: beyond int, beyond memory, or just past the largest side.
  Curve farAway({{0.0f, 0.0f}, {3e38f, 1.0f}});
  Curve sky({{0.0f, 0.0f}, {10.0f, 3e38f}});
  Curve negativeTime({{-3e38f, 0.0f}, {-1.0f, 1.0f}});
  // 205 x 20 = 4100 pixels, just over the limit that 4080 still meets.
  Curve justTooWide({{0.0f, 0.0f}, {205.0f, 1.0f}});
  // A good drawing first, so the null checks show that a failed Init also removes the earlier
  // texture and sprite.
  drawer_->Init(&bedrock, 20, -15);
  const Curve* undrawable[] = {nullptr, &keyless,      &onePoint,   &farAway,
                               &sky,    &negativeTime, &justTooWide};
  for (const Curve* curve : undrawable) {
    errors_.clear();
    drawer_->Init(curve, 20, -15);
    EXPECT_EQ(drawer_->tex, nullptr);
    EXPECT_EQ(drawer_->sprite, nullptr);
    EXPECT_EQ(ground_->sprite(), nullptr);
    ASSERT_FALSE(errors_.empty());
    // Null and keyless curves may log other lines first, so only the last one is checked.
    EXPECT_NE(errors_.back().find("No texture"), std::string::npos) << errors_.back();
  }
}

TEST_F(CurveToSpriteTest, TheLargestAllowedSideIsStillDrawn) {
  Curve wide({{0.0f, 0.0f}, {204.8f, 1.0f}});  // 204 x 20 = 4080 pixels
  drawer_->Init(&wide, 20, -1);
  ASSERT_NE(drawer_->tex, nullptr);
  EXPECT_EQ(drawer_->tex->width(), 4080);
}

TEST_F(CurveToSpriteTest, WithoutARendererTheTextureIsStillMadeAndTheGapReported) {
  drawer_->renderer = nullptr;
  // A valid own curve keeps "Curve Not Valid" out of the log, leaving the missing renderer as the
  // single error.
  drawer_->curve = Curve({{0, -1}, {1, 0}});
  Curve profile({{0.0f, 1.0f}, {2.0f, 1.0f}});
  drawer_->Init(&profile, 4, 0);
  ASSERT_NE(drawer_->tex, nullptr);
  // With no renderer to give a colour, the fill is white.
  EXPECT_EQ(drawer_->tex->GetPixel(0, 0), engine::Color::White());
  ASSERT_EQ(errors_.size(), 1u);
  // The message has to name the object that owns the component.
  EXPECT_NE(errors_[0].find("bedrock"), std::string::npos) << errors_[0];
}

}  // namespace
}  // namespace glacium
