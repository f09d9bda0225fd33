#include "presentation/sheet_outline_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

struct Quad {
  float west, east, low, high;
};

/// The outline mesh's quads (four vertices each, as the strips are written) by their bounds.
std::vector<Quad> Quads(const engine::Mesh& mesh) {
  std::vector<Quad> quads;
  const auto& v = mesh.vertices();
  for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
    Quad q{v[i].x, v[i].x, v[i].y, v[i].y};
    for (std::size_t k = i; k < i + 4; ++k) {
      q.west = std::min(q.west, v[k].x);
      q.east = std::max(q.east, v[k].x);
      q.low = std::min(q.low, v[k].y);
      q.high = std::max(q.high, v[k].y);
    }
    quads.push_back(q);
  }
  return quads;
}

class SheetOutlineViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine_.activeScene().CreateGameObject("Outlines");
    filter_ = object->AddComponent<engine::MeshFilter>();
    view_ = object->AddComponent<SheetOutlineView>();
    view_->meshFilter = filter_;
    engine_.RunFrame(0.02);
    // A shelf of two blocks, a gap of open water, one more floating block, and a berg beyond.
    for (float west : {0.0f, 1.0f, 2.0f, 3.0f, 5.0f}) {
      sheet_.push_back(testing::MakeBlock(west, west + 1, west == 2.0f ? 0.0f : 2.0f, -4));
      sheet_.back().isBerg = west == 5.0f;
    }
  }
  void TearDown() override { engine::Application::SetHighContrast(false); }

  std::vector<Quad> Drawn() {
    view_->UpdateView(sheet_, bed_);
    return filter_->mesh() ? Quads(*filter_->mesh()) : std::vector<Quad>{};
  }

  engine::Engine engine_;
  engine::MeshFilter* filter_ = nullptr;
  SheetOutlineView* view_ = nullptr;
  std::vector<IceBlock> sheet_;
  testing::Flat bed_{-4.0f};
};

TEST_F(SheetOutlineViewTest, TheNormalLookDrawsNoOutline) {
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(SheetOutlineViewTest, OutlinesEachRunOfIceTheBedAndOnlyTheOpenSea) {
  engine::Application::SetHighContrast(true);
  const float half = 0.5f * SheetOutlineView::WIDTH + 1e-4f;
  bool bedFromTheLeft = false;
  bool bedToTheRight = false;
  bool seaInTheGap = false;
  int iceEnds = 0;
  const float top = sheet_[0].elevation;
  for (const Quad& q : Drawn()) {
    if (q.high < -4.0f + half && q.low > -4.0f - half) {
      bedFromTheLeft |= q.west <= -SheetOutlineView::BED_BEFORE_DIVIDE;
      bedToTheRight |= q.east >= 6.0f + SheetOutlineView::BED_PAST_SHEET - 1.0f;
    } else if (q.high <= half && q.low >= -half) {
      // The sea's surface line stays off the shelf, the floating block and the berg.
      for (auto [west, east] : {std::pair{0.0f, 2.0f}, {3.0f, 4.0f}, {5.0f, 6.0f}})
        EXPECT_FALSE(q.east > west + half + SheetOutlineView::BED_STEP &&
                     q.west < east - half - SheetOutlineView::BED_STEP)
            << "sea line " << q.west << ".." << q.east << " crosses the ice at " << west;
      seaInTheGap |= q.west < 2.5f && q.east > 2.5f;
    }
    // Each run of ice is closed at its landward and seaward block centres, from base to top.
    for (float centre : {0.5f, 1.5f, 3.5f})
      if (std::abs(0.5f * (q.west + q.east) - centre) < half && q.low < top - 1.0f && q.high > top)
        ++iceEnds;
    EXPECT_FALSE(q.high > half && q.west > 5.0f + half && q.east < 6.0f - half)
        << "the berg is the berg view's to outline";
  }
  EXPECT_TRUE(bedFromTheLeft);
  EXPECT_TRUE(bedToTheRight);
  EXPECT_TRUE(seaInTheGap) << "the open water between the shelf and the next block";
  EXPECT_EQ(iceEnds, 4) << "two ends of the shelf, and the lone block's outline down and up";
}

}  // namespace
}  // namespace glacium
