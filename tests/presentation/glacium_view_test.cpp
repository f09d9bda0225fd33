#include "presentation/glacium_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "simulation/glacium_system.h"

namespace glacium {
namespace {

using engine::Mesh;
using engine::Vector2;

/// A block spanning `west` to `east`, its surface at `elevation`, resting or floating as told.
IceBlock Block(float west, float east, float thickness, float elevation, bool grounded) {
  IceBlock block;
  block.westWall = west;
  block.eastWall = east;
  block.center = (west + east) * 0.5f;
  block.thickness = thickness;
  block.elevation = elevation;
  block.grounded = grounded;
  return block;
}

IceBlock Grounded(float west, float east, float bed = -10.0f, float thickness = 20.0f) {
  return Block(west, east, thickness, bed + thickness, true);
}

IceBlock Floating(float west, float east, float thickness = 5.0f) {
  return Block(west, east, thickness, 0.1f * thickness, false);
}

IceBlock Berg(float west, float east, float thickness) {
  IceBlock block = Floating(west, east, thickness);
  block.isBerg = true;
  return block;
}

/// A grounded block ending at each of `lines` followed by a floating one, 2 units apart.
std::vector<IceBlock> SheetWithLinesAt(const std::vector<float>& lines) {
  std::vector<IceBlock> sheet;
  for (float x : lines) {
    sheet.push_back(Grounded(x - 1.0f, x));
    sheet.push_back(Floating(x, x + 1.0f));
  }
  return sheet;
}

class GlaciumViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* cameraObject = engine_.activeScene().CreateGameObject("Main Camera");
    camera_ = cameraObject->AddComponent<engine::Camera>();
    camera_->SetPixelSize(1280, 720);
    camera_->SetOrthographicSize(5.0f);  // top edge at y = 5: uvScale -5
    engine::GameObject* ice = engine_.activeScene().CreateGameObject("Ice");
    filter_ = ice->AddComponent<engine::MeshFilter>();
    view_ = ice->AddComponent<GlaciumView>();
    view_->meshFilter = filter_;
    engine_.RunFrame(0.0);  // first start
  }

  void Update(std::vector<IceBlock>& sheet) { view_->UpdateView(sheet, HeightLookup(bed_)); }

  const Mesh& mesh() const { return *view_->mesh; }

  engine::Engine engine_;
  engine::Curve bed_{{{0.0f, -10.0f, 0.0f, 0.0f}}};
  engine::Camera* camera_ = nullptr;
  engine::MeshFilter* filter_ = nullptr;
  GlaciumView* view_ = nullptr;
};

TEST_F(GlaciumViewTest, FirstStartMakesTheMeshThatEveryRebuildRefills) {
  ASSERT_NE(view_->mesh, nullptr);
  const Mesh* first = view_->mesh.get();
  std::vector<IceBlock> sheet = {Grounded(0, 1), Grounded(1, 2), Floating(2, 3)};
  Update(sheet);
  Update(sheet);
  EXPECT_EQ(view_->mesh.get(), first);
  EXPECT_EQ(filter_->mesh().get(), first);
  EXPECT_EQ(mesh().vertices().size(), 8u);
  EXPECT_EQ(mesh().indices(), (std::vector<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
  EXPECT_EQ(view_->uvScale, -5.0f);
}

TEST_F(GlaciumViewTest, FewerThanTwoBlocksGiveAnEmptyMeshAndNoGroundingLines) {
  for (std::size_t count : {0u, 1u}) {
    std::vector<IceBlock> full = SheetWithLinesAt({10.0f, 20.0f});
    Update(full);
    ASSERT_EQ(view_->groundingLines.size(), 2u);
    std::vector<IceBlock> sheet(full.begin(), full.begin() + count);
    Update(sheet);
    EXPECT_TRUE(mesh().vertices().empty()) << count << " blocks";
    EXPECT_TRUE(mesh().indices().empty()) << count << " blocks";
    EXPECT_TRUE(mesh().uv().empty()) << count << " blocks";
    EXPECT_TRUE(view_->groundingLines.empty()) << count << " blocks";
  }
}

TEST_F(GlaciumViewTest, NewGroundingLinesAreAppendedWhereTheyAre) {
  std::vector<IceBlock> sheet = SheetWithLinesAt({10.0f, 30.0f});
  Update(sheet);
  EXPECT_EQ(view_->groundingLines, (std::vector<float>{10.0f, 30.0f}));
}

// Lines ease by the fixed step's share (0.02) towards the new place; a move above 2 jumps first.
TEST_F(GlaciumViewTest, GroundingLinesEaseOrJumpByHowFarTheyMoved) {
  struct Case {
    float move;
    float expected;
  };
  for (Case c : {Case{1.5f, 100.0f + 1.5f * 0.02f}, Case{2.0f, 100.0f + 2.0f * 0.02f},
                 Case{2.5f, 102.5f}, Case{-2.5f, 97.5f}}) {
    view_->groundingLines = {100.0f};
    std::vector<IceBlock> sheet = SheetWithLinesAt({100.0f + c.move});
    Update(sheet);
    ASSERT_EQ(view_->groundingLines.size(), 1u);
    EXPECT_FLOAT_EQ(view_->groundingLines[0], c.expected) << "move " << c.move;
  }
}

TEST_F(GlaciumViewTest, ALostGroundingLineTakesTheMiddleEntryWithIt) {
  view_->groundingLines = {100.0f, 200.0f, 300.0f};
  std::vector<IceBlock> sheet = SheetWithLinesAt({101.0f, 301.0f});
  Update(sheet);
  ASSERT_EQ(view_->groundingLines.size(), 2u);
  EXPECT_FLOAT_EQ(view_->groundingLines[0], 100.0f + 0.02f);
  EXPECT_FLOAT_EQ(view_->groundingLines[1], 300.0f + 0.02f);
}

TEST_F(GlaciumViewTest, OneLineLeftOfThreeKeepsTheLastEntry) {
  view_->groundingLines = {100.0f, 200.0f, 300.0f};
  std::vector<IceBlock> sheet = SheetWithLinesAt({301.0f});
  Update(sheet);
  ASSERT_EQ(view_->groundingLines.size(), 1u);
  EXPECT_FLOAT_EQ(view_->groundingLines[0], 300.0f + 0.02f);
}

/// Twice the area of a triangle of the mesh; 0 when it covers nothing.
float TriangleArea(const Mesh& mesh, std::size_t first) {
  const auto& v = mesh.vertices();
  const auto& i = mesh.indices();
  Vector2 a = v[i[first]].xy(), b = v[i[first + 1]].xy(), c = v[i[first + 2]].xy();
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
}

TEST_F(GlaciumViewTest, ABergLeavesAGapUpToItsSeawardNeighbourUnderTriangles) {
  std::vector<IceBlock> sheet = {Floating(0, 2), Berg(2, 4, 2.0f), Floating(4, 6, 8.0f)};
  Update(sheet);
  // The segment into the berg is drawn; the one out of it has six vertices and covers nothing.
  ASSERT_EQ(mesh().vertices().size(), 10u);
  ASSERT_EQ(mesh().indices().size(), 12u);
  EXPECT_GT(TriangleArea(mesh(), 0), 0.0f);
  EXPECT_GT(TriangleArea(mesh(), 3), 0.0f);
  EXPECT_EQ(std::vector<int>(mesh().indices().begin() + 6, mesh().indices().end()),
            (std::vector<int>{4, 7, 4, 9, 6, 9}));
  EXPECT_EQ(TriangleArea(mesh(), 6), 0.0f);
  EXPECT_EQ(TriangleArea(mesh(), 9), 0.0f);

  const IceBlock& berg = sheet[1];
  const IceBlock& next = sheet[2];
  const auto& v = mesh().vertices();
  EXPECT_EQ(v[5], engine::Vector3(next.westWall, (berg.elevation + next.elevation) * 0.5f, 0));
  EXPECT_EQ(v[8], engine::Vector3(next.westWall, next.elevation - next.thickness, 0));
  // Bottoms are the thickness over uvScale (-5), no deeper than -1.
  const std::vector<Vector2> bergUVs(mesh().uv().begin() + 4, mesh().uv().end());
  EXPECT_EQ(bergUVs, (std::vector<Vector2>{
                         {0, 0}, {0.5f, 0}, {1, 0}, {0, 2.0f / -5.0f}, {0.5f, -1}, {1, -1}}));
}

// The view hands the mesh its bounds from the blocks, which the renderer culls by: they must be
// exactly those of the vertices, bergs' midpoints included.
TEST_F(GlaciumViewTest, TheMeshBoundsAreThoseOfItsVertices) {
  std::vector<IceBlock> sheet = {Grounded(0, 2, -4.0f, 9.0f), Floating(2, 4, 6.0f),
                                 Berg(4, 6, 2.0f), Floating(6, 8, 8.0f)};
  Update(sheet);
  const auto& vertices = mesh().vertices();
  ASSERT_FALSE(vertices.empty());
  engine::Bounds expected{vertices.front().xy(), vertices.front().xy()};
  for (const auto& v : vertices) expected.Encapsulate(v.xy());
  EXPECT_EQ(mesh().bounds().min, expected.min);
  EXPECT_EQ(mesh().bounds().max, expected.max);
}

TEST_F(GlaciumViewTest, UnderLinesABergSegmentIsBuiltLikeAnyOther) {
  view_->meshTopology = Mesh::Topology::LINES;
  std::vector<IceBlock> sheet = {Floating(0, 2), Berg(2, 4, 2.0f), Floating(4, 6)};
  Update(sheet);
  EXPECT_EQ(mesh().topology(), Mesh::Topology::LINES);
  EXPECT_EQ(mesh().vertices().size(), 8u);
  EXPECT_EQ(mesh().indices(), (std::vector<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
}

// Over a bed at -10: the coordinate is -(|base - bed| / bed + 1).
TEST_F(GlaciumViewTest, BottomCoordinatesFollowTheBaseRelativeToTheBed) {
  struct Case {
    const char* what;
    IceBlock block;
    float v;
  };
  const Case cases[] = {
      {"grounded: base on the bed", Grounded(0, 2), -1.0f},
      {"floating halfway down", Block(0, 2, 5.5f, 0.5f, false), -0.5f},
      {"floating base at sea level", Block(0, 2, 0.0f, 0.0f, false), 0.0f},
      {"base below the bed, unclamped", Block(0, 2, 40.0f, 0.0f, false), 2.0f},
  };
  for (const Case& c : cases) {
    std::vector<IceBlock> sheet = {c.block, c.block};
    sheet[1].center += 2.0f;
    Update(sheet);
    EXPECT_FLOAT_EQ(mesh().uv()[2].y, c.v) << c.what;
    EXPECT_FLOAT_EQ(mesh().uv()[3].y, c.v) << c.what;
    // The stored bounds are the same values clamped to -1 .. 1.
    EXPECT_FLOAT_EQ(sheet[0].minimumUV2, std::clamp(c.v, -1.0f, 1.0f)) << c.what;
    EXPECT_FLOAT_EQ(sheet[1].minimumUV1, std::clamp(c.v, -1.0f, 1.0f)) << c.what;
    EXPECT_EQ(sheet[0].minimumUV1, -1.0f) << c.what;  // no segment ends seawards at block 0
    EXPECT_EQ(sheet[1].minimumUV2, -1.0f) << c.what;
  }
}

TEST_F(GlaciumViewTest, AStoredBoundKeepsTheCoordinateFromGoingDeeper) {
  std::vector<IceBlock> sheet = {Block(0, 2, 5.5f, 0.5f, false), Block(2, 4, 5.5f, 0.5f, false)};
  Update(sheet);
  ASSERT_FLOAT_EQ(sheet[1].minimumUV1, -0.5f);
  // The block grounds: on its own it would be -1, but the bound holds it at -0.5.
  sheet[1] = Grounded(2, 4);
  sheet[1].minimumUV1 = -0.5f;
  Update(sheet);
  EXPECT_FLOAT_EQ(mesh().uv()[3].y, -0.5f);
  EXPECT_FLOAT_EQ(sheet[1].minimumUV1, -0.5f);
}

// The bed drops from -10 to -30 at x = 120 and rises back to -10 by x = 150.
class BehindGroundingLineTest : public GlaciumViewTest {
 protected:
  void SetUp() override {
    GlaciumViewTest::SetUp();
    bed_ = engine::Curve({{0.0f, -10.0f}, {100.0f, -10.0f}, {120.0f, -30.0f}, {150.0f, -10.0f}});
  }
};

TEST_F(BehindGroundingLineTest, FloatingIceTakesTheBedAtTheLineBehindItWhereThatIsLower) {
  // Grounded up to 120 (on the bed at 110, -20); the floating block centred on 150 has its base
  // at -4.5.
  std::vector<IceBlock> sheet = {Grounded(100, 120, -20.0f), Block(120, 180, 5.0f, 0.5f, false),
                                 Block(180, 200, 5.0f, 0.5f, false)};
  Update(sheet);
  ASSERT_EQ(view_->groundingLines, (std::vector<float>{120.0f}));
  // Measured against the bed at 120 (-30): -(25.5 / -30 + 1) = -0.15, not -0.45 at 150.
  EXPECT_FLOAT_EQ(mesh().uv()[3].y, -0.15f);
  EXPECT_FLOAT_EQ(sheet[1].minimumUV1, -0.15f);
  EXPECT_FLOAT_EQ(sheet[1].minimumUV2, -0.15f);
  // The grounded block keeps its own bed.
  EXPECT_FLOAT_EQ(mesh().uv()[2].y, -1.0f);
}

TEST_F(GlaciumViewTest, OfTwoLinesBehindFloatingIceTheLastOneDecides) {
  // Grounding lines at 100 (bed -20) and 120 (bed -30), both below the shelf's base at -4.5.
  bed_ = engine::Curve({{100.0f, -20.0f}, {120.0f, -30.0f}, {150.0f, -10.0f}});
  std::vector<IceBlock> sheet = {Grounded(90, 100), Floating(100, 110), Grounded(110, 120),
                                 Block(120, 140, 5.0f, 0.5f, false),
                                 Block(140, 160, 5.0f, 0.5f, false)};
  Update(sheet);
  ASSERT_EQ(view_->groundingLines, (std::vector<float>{100.0f, 120.0f}));
  // Segment 3 joins the two shelf blocks: -(25.5 / -30 + 1) = -0.15 against the bed at 120;
  // the line at 100 would give -(15.5 / -20 + 1) = -0.225.
  EXPECT_FLOAT_EQ(mesh().uv()[14].y, -0.15f);
  EXPECT_FLOAT_EQ(mesh().uv()[15].y, -0.15f);
  // The floating block between the lines has only the one at 100 behind it.
  EXPECT_FLOAT_EQ(mesh().uv()[3].y, -0.225f);
}

TEST_F(BehindGroundingLineTest, ALineAboveTheBaseIsNotUsed) {
  // A thick floating block: its base at -45 lies below the bed at the line (-30).
  std::vector<IceBlock> sheet = {Grounded(100, 120, -20.0f), Block(120, 180, 50.0f, 5.0f, false),
                                 Block(180, 200, 50.0f, 5.0f, false)};
  Update(sheet);
  // Against the bed under its centre (-10): -(35 / -10 + 1) = 2.5.
  EXPECT_FLOAT_EQ(mesh().uv()[3].y, 2.5f);
}

TEST_F(GlaciumViewTest, ABedAtSeaLevelOrAScreenTopAtSeaLevelGiveTheDeepestColour) {
  bed_ = engine::Curve({{0.0f, 0.0f}});
  camera_->transform().SetPosition({0.0f, -5.0f, 0.0f});  // top edge at y = 0
  std::vector<IceBlock> sheet = {Block(0, 2, 0.0f, 0.0f, true), Block(2, 4, 5.0f, 0.5f, false),
                                 Berg(4, 6, 3.0f), Floating(6, 8)};
  Update(sheet);
  EXPECT_EQ(view_->uvScale, 0.0f);
  for (Vector2 uv : mesh().uv()) {
    ASSERT_TRUE(std::isfinite(uv.x) && std::isfinite(uv.y));
    EXPECT_TRUE(uv.y == 0.0f || uv.y == -1.0f) << uv.y;
  }
  for (const IceBlock& block : sheet) {
    EXPECT_TRUE(std::isfinite(block.minimumUV1) && std::isfinite(block.minimumUV2));
  }
}

TEST_F(GlaciumViewTest, WithoutACameraTheLastScaleStays) {
  std::vector<IceBlock> sheet = {Berg(0, 2, 2.0f), Floating(2, 4)};
  Update(sheet);
  ASSERT_EQ(view_->uvScale, -5.0f);
  camera_->SetEnabled(false);
  Update(sheet);
  EXPECT_EQ(view_->uvScale, -5.0f);
  EXPECT_FLOAT_EQ(mesh().uv()[3].y, -0.4f);
}

TEST_F(GlaciumViewTest, TheDriverRebuildsItsViewsAfterEveryStep) {
  engine::GameObject* ice = engine_.activeScene().CreateGameObject("Sheet");
  auto* driver = ice->AddComponent<GlaciumSystem>();
  driver->bedrockCurve = engine::Curve({{0.0f, 5.0f}});
  driver->glaciumViews = {view_};
  engine_.RunFixedSteps(1);  // first start, idle: nothing drawn
  EXPECT_TRUE(mesh().vertices().empty());
  driver->iceBlocks = {Grounded(1, 2, 5.0f), Grounded(2, 3, 5.0f)};
  driver->BeginGlaciumSystem();
  engine_.RunFixedSteps(1);
  // The step moved the two blocks and added a head at the divide; the mesh shows that sheet.
  ASSERT_EQ(driver->iceBlocks.size(), 3u);
  EXPECT_EQ(mesh().vertices().size(), 8u);
  EXPECT_EQ(mesh().vertices()[0].x, driver->iceBlocks[0].center);
  EXPECT_EQ(mesh().vertices()[7].x, driver->iceBlocks[2].center);
}

}  // namespace
}  // namespace glacium
