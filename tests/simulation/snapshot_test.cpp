/*
 * Checks the ways a sheet moves in and out of GlaciumSystem: LoadSnapshot copies blocks in,
 * CreateSnapshot copies them out, and SnapshotFile turns a snapshot into JSON and back. The
 * texture bounds minimumUV1 and minimumUV2 come back as -1 after a load or a create, while the
 * file keeps whatever value it was given. Tests that compare whole sheets do so through ToJson, so
 * one comparison covers the stored fields. The file tests write into the test temp directory and
 * remove their file at the end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "simulation/glacium_system.h"
#include "simulation/snapshot_file.h"
#include "tests/simulation/sheet_fixture.h"

namespace glacium {
namespace {

using testing::MakeBlock;

// The rates 4, 0.3 and 0.2 all differ from the 2, 0.06 and 0.05 that SetUp gives the system, so a
// test can tell whose rates are in force after a load. The flags, mass and texture bounds are set
// by hand for the same reason: a copied field is then distinguishable from a reset one.
GlaciumSnapshot TwoBlockSnapshot(bool greenland) {
  GlaciumSnapshot s;
  s.isGreenland = greenland;
  IceBlock berg = MakeBlock(0.0f, 2.0f, 3.0f, 5.0f);
  berg.isBerg = true;
  berg.minimumUV2 = 0.4f;
  berg.mass = 7.0f;
  IceBlock flagged = MakeBlock(2.0f, 5.0f, 1.0f, -100.0f);
  flagged.destroyFlag = true;
  flagged.willCalve = true;
  flagged.minimumUV1 = 0.2f;
  s.iceBlockArray = {berg, flagged};
  s.snowInput = 4.0f;
  s.snowMelt = 0.3f;
  s.waterMelt = 0.2f;
  return s;
}

class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system.bedrockCurve = engine::Curve({{0.0f, 5.0f, 0.0f, 0.0f}});
    system.currentInputVolumeRate = 2.0f;
    system.currentMeltRate = 0.05f;
    system.currentSurfaceMeltRate = 0.06f;
  }
  GlaciumSystem system;
};

TEST_F(SnapshotTest, GreenlandSnapshotReplacesTheRatesAndAStandardOneKeepsThem) {
  // The standard load comes first because it must leave SetUp's rates in place; the Greenland load
  // then replaces them on the same system. The names pair up as snowInput with
  // currentInputVolumeRate, waterMelt with currentMeltRate and snowMelt with
  // currentSurfaceMeltRate.
  system.LoadSnapshot(TwoBlockSnapshot(false));
  EXPECT_EQ(system.currentInputVolumeRate, 2.0f);
  EXPECT_EQ(system.currentMeltRate, 0.05f);
  EXPECT_EQ(system.currentSurfaceMeltRate, 0.06f);
  system.LoadSnapshot(TwoBlockSnapshot(true));
  EXPECT_EQ(system.currentInputVolumeRate, 4.0f);
  EXPECT_EQ(system.currentMeltRate, 0.2f);
  EXPECT_EQ(system.currentSurfaceMeltRate, 0.3f);
}

TEST_F(SnapshotTest, LoadedBlocksAreCopiesWithFlagsButFreshTextureBounds) {
  system.LoadSnapshot(TwoBlockSnapshot(false));
  ASSERT_EQ(system.iceBlocks.size(), 2u);
  EXPECT_TRUE(system.iceBlocks[0].isBerg);
  EXPECT_EQ(system.iceBlocks[0].mass, 7.0f);
  // The snapshot holds 0.4 here and 0.2 in the other block; loading puts both back to -1.
  EXPECT_EQ(system.iceBlocks[0].minimumUV2, -1.0f);
  EXPECT_TRUE(system.iceBlocks[1].destroyFlag);
  EXPECT_EQ(system.iceBlocks[1].minimumUV1, -1.0f);
  // Two blocks were loaded, yet the count stays at 0 and no block is offered for a penguin.
  EXPECT_EQ(system.blockCount, 0);
  EXPECT_EQ(system.BlockToPlacePenguin(), nullptr);
}

TEST_F(SnapshotTest, RunningLeavesTheAssetUnchangedAndReloadingRepeatsTheStart) {
  auto asset = std::make_shared<const GlaciumSnapshot>(TwoBlockSnapshot(false));
  system.snapshot = asset;
  system.Start();
  for (int i = 0; i < 50; ++i) system.Simulate(0.03f);
  // The 50 steps change the system's own blocks, so the asset must still equal a snapshot built
  // afresh.
  EXPECT_EQ(SnapshotFile::ToJson(*asset), SnapshotFile::ToJson(TwoBlockSnapshot(false)));

  GlaciumSystem again;
  again.LoadSnapshot(*asset);
  system.LoadSnapshot(*asset);
  // Only the block arrays are compared: a standard snapshot leaves each system its own rates, and
  // the second system never had SetUp's values.
  EXPECT_EQ(SnapshotFile::ToJson(system.CreateSnapshot())["iceBlockArray"],
            SnapshotFile::ToJson(again.CreateSnapshot())["iceBlockArray"]);
  EXPECT_TRUE(system.blockDestroyQueue.empty());  // positions of the old sheet are dropped
}

TEST_F(SnapshotTest, EmptySnapshotStartsANewSheetAtTheDivide) {
  system.LoadSnapshot(GlaciumSnapshot{});
  EXPECT_TRUE(system.iceBlocks.empty());
  // An empty array is valid input, and a single step is enough to put down the first block.
  system.Simulate(0.03f);
  ASSERT_EQ(system.iceBlocks.size(), 1u);
  EXPECT_EQ(system.iceBlocks[0].eastWall - system.iceBlocks[0].westWall, 0.5f);
  EXPECT_TRUE(system.iceBlocks[0].willCalve);
}

TEST_F(SnapshotTest, CreateSnapshotCopiesTheSheetAndRates) {
  // The mode is set on the system while the snapshot says standard. The load decides by the
  // snapshot's flag, so the rates stay at 2, 0.06 and 0.05, and the mode survives to be written
  // out as isGreenland.
  system.greenlandMode = true;
  system.LoadSnapshot(TwoBlockSnapshot(false));
  system.iceBlocks[0].minimumUV1 = 0.5f;
  GlaciumSnapshot s = system.CreateSnapshot();
  EXPECT_TRUE(s.isGreenland);
  EXPECT_EQ(s.snowInput, 2.0f);
  EXPECT_EQ(s.snowMelt, 0.06f);
  EXPECT_EQ(s.waterMelt, 0.05f);
  ASSERT_EQ(s.iceBlockArray.size(), 2u);
  EXPECT_EQ(s.iceBlockArray[0].minimumUV1, -1.0f);
  // Changing the live block afterwards shows that the snapshot holds its own copy, still 3 thick.
  system.iceBlocks[0].thickness = 99.0f;
  EXPECT_EQ(s.iceBlockArray[0].thickness, 3.0f);
}

TEST_F(SnapshotTest, FileRoundTripKeepsEveryStoredField) {
  std::string path = ::testing::TempDir() + "snapshot_round_trip.json";
  GlaciumSnapshot original = TwoBlockSnapshot(true);
  original.iceBlockArray[0].center = 0.1f;  // needs the exact float back, not a double near it
  ASSERT_EQ(SnapshotFile::Write(path, original), "");
  SnapshotFile::Result read = SnapshotFile::Read(path);
  ASSERT_TRUE(read.snapshot) << read.error;
  EXPECT_EQ(SnapshotFile::ToJson(*read.snapshot), SnapshotFile::ToJson(original));
  EXPECT_EQ(read.snapshot->iceBlockArray[0].center, 0.1f);
  EXPECT_EQ(read.snapshot->iceBlockArray[0].minimumUV2,
            0.4f);  // the file keeps it; loading drops it
  std::filesystem::remove(path);
}

TEST(SnapshotFile, BadFilesGiveOneLineNamingTheField) {
  struct Case {
    const char* text;
    const char* expected;  // the message after the file name
  } cases[] = {
      {"[1]", "$: expected an object, got an array"},
      {R"({"iceBlockArray":[{"center":0,"westWall":0,"eastWall":1},{"thickness":"x"}]})",
       "$.iceBlockArray[1].thickness: expected a number, got a string"},
      {R"({"iceBlockArray":[{"westWall":1,"eastWall":1}]})",
       "$.iceBlockArray[0].eastWall: the east wall must lie east of the west wall"},
      // JSON has no infinity: a number too large for a float is refused by the parser.
      {R"({"snowInput":1e999})", "$: not JSON: number overflow parsing '1e999'"},
      {R"({"waterMelt":-1})", "$.waterMelt: -1 is below the minimum 0"},
      {R"({"isGreenland":1})", "$.isGreenland: expected true or false, got a number"},
      {R"({"iceBlockArray":[{"westWall":0,"eastWall":1,"thicknes":2}]})",
       R"($.iceBlockArray[0].thicknes: unknown key "thicknes" (did you mean "thickness"?))"},
      {R"({"snowinput":1})", R"($.snowinput: unknown key "snowinput" (did you mean "snowInput"?))"},
  };
  std::string path = ::testing::TempDir() + "bad_snapshot.json";
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the text is on disk before Read
    // opens the file. Each case overwrites the one before.
    std::ofstream(path) << c.text;
    SnapshotFile::Result read = SnapshotFile::Read(path);
    EXPECT_FALSE(read.snapshot) << c.text;
    EXPECT_EQ(read.error, path + ": " + c.expected) << c.text;
  }
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace glacium
