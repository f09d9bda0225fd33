/*
 * Checks a background sprite that draws only the part of its picture lying inside the camera's
 * view. The fixture writes a small SVG into a temporary asset folder, and makes the sky a child of
 * the camera. Each case sets the view's width and the sky's offset, runs a frame and compares the
 * texels cut out and the world bounds they cover.
 */
#include "presentation/view_filling_sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/platform/asset_folder.h"
#include "engine/render/art_library.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/own_temp_path.h"

namespace glacium {
namespace {

// A 40 x 20 unit sky at 10 pixels per unit (400 x 200 texels) on a camera whose view is 20 x 10
// units unless a case widens it.
class ViewFillingSpriteTest : public testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = engine::AssetFolder::root();
    folder_ = testing_support::OwnTempPath("glacium_view_filling_sprite");
    std::filesystem::create_directories(folder_ / "art");
    std::ofstream(folder_ / "art/sky.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">)"
           R"(<rect x="0" y="0" width="40" height="20" fill="#3d8fd1"/></svg>)";
    engine::AssetFolder::SetRoot(folder_.string());
    // Art loaded earlier must not be served from the library now that the root points to another
    // folder.
    engine::ArtLibrary::Clear();

    engine::Scene& scene = engine_.activeScene();
    engine::GameObject* cameraObject = scene.CreateGameObject("Main Camera");
    camera_ = cameraObject->AddComponent<engine::Camera>();
    camera_->SetPixelSize(1000, 500);
    // Half the view's height, so the view is 10 units high and, at 1000 x 500 pixels, 20 wide.
    camera_->SetOrthographicSize(5.0f);
    sky_ = scene.CreateGameObject("Sky");
    sky_->transform().SetParent(&cameraObject->transform(), false);
    renderer_ = sky_->AddComponent<engine::SpriteRenderer>();
    fill_ = sky_->AddComponent<ViewFillingSprite>();
    fill_->art = "art/sky.svg";
    fill_->size = {40.0f, 20.0f};
    fill_->pixelsPerUnit = 10.0f;
  }
  void TearDown() override {
    // Art from the temporary folder is dropped and the old root put back before the folder is
    // deleted, since both are shared with later tests.
    engine::ArtLibrary::Clear();
    engine::AssetFolder::SetRoot(previousRoot_);
    std::filesystem::remove_all(folder_);
  }

  engine::Engine engine_;
  std::string previousRoot_;
  std::filesystem::path folder_;
  engine::Camera* camera_ = nullptr;
  engine::GameObject* sky_ = nullptr;
  engine::SpriteRenderer* renderer_ = nullptr;
  ViewFillingSprite* fill_ = nullptr;
};

TEST_F(ViewFillingSpriteTest, ShowsOnlyThePartInViewWhereTheWholePictureWouldBe) {
  const struct {
    const char* what;
    int pixelWidth;
    engine::Vector3 at;         // the sky's place on the camera
    engine::Sprite::Rect part;  // texels shown
    // The part starts at the view's lower left corner measured from the picture's. With the sky at
    // (3, 1) the picture begins at (-17, -9), so the view's corner (-10, -5) is texel (70, 40). At
    // x = 12 it begins at -8, inside the view, which leaves 18 units or 180 texels. Drawn twice as
    // large there are 5 texels to a unit, so the 10 units of height take 50 texels from (-5 + 20)
    // * 5 = 75.
    engine::Vector2 min, max;   // where they are, around the camera
  } cases[] = {
      {"centred", 1000, {0, 0, 0}, {100, 50, 200, 100}, {-10, -5}, {10, 5}},
      {"off the centre", 1000, {3, 1, 0}, {70, 40, 200, 100}, {-10, -5}, {10, 5}},
      {"reaching the picture's edge", 1000, {12, 0, 0}, {0, 50, 180, 100}, {-8, -5}, {10, 5}},
      // A view of 80 x 10 units outgrows the picture: drawn twice as large, as wide as the view.
      {"a wider view", 4000, {0, 0, 0}, {0, 75, 400, 50}, {-40, -5}, {40, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The orthographic size stays at 5, so more pixels across widen the view: 4000 / 500 * 10 = 80
    // units.
    camera_->SetPixelSize(c.pixelWidth, 500);
    sky_->transform().SetLocalPosition(c.at);
    engine_.RunFrame(1.0 / 60.0);
    ASSERT_NE(renderer_->sprite(), nullptr);
    engine::Sprite::Rect part = renderer_->sprite()->rect();
    EXPECT_FLOAT_EQ(part.x, c.part.x);
    EXPECT_FLOAT_EQ(part.y, c.part.y);
    EXPECT_FLOAT_EQ(part.width, c.part.width);
    EXPECT_FLOAT_EQ(part.height, c.part.height);
    engine::Bounds shown = renderer_->worldBounds();
    EXPECT_NEAR(shown.min.x, c.min.x, 1e-4f);
    EXPECT_NEAR(shown.min.y, c.min.y, 1e-4f);
    EXPECT_NEAR(shown.max.x, c.max.x, 1e-4f);
    EXPECT_NEAR(shown.max.y, c.max.y, 1e-4f);
  }
}

}  // namespace
}  // namespace glacium
