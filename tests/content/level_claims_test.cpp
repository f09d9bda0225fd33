// Each ice level's text promises what the model shows when one control is held at one end of its
// slider; the promise is kept as data beside the level. These runs hold every level to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "play/level_file.h"
#include "play/level_start.h"
#include "simulation/glacium_system.h"
#include "simulation/sheet_measures.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

// 62 seconds of fixed steps of 0.02 s: one level.
constexpr int LEVEL_STEPS = 3100;
// A push that a child might give a slider: from 6 s to 18 s of the level.
constexpr int PUSH_FROM = 300;
constexpr int PUSH_UNTIL = 900;

/// What the claims measure, read from the blocks.
struct Sheet {
  std::optional<float> groundingLine;
  float floatingVolume = 0.0f;
  float iceVolume = 0.0f;
  /// Ice grounded again seawards of floating ice.
  bool iceRise = false;
};

Sheet Read(const std::vector<IceBlock>& blocks) {
  Sheet sheet;
  sheet.groundingLine = SheetMeasures::GroundingLineX(blocks);
  sheet.iceVolume = SheetMeasures::IceVolume(blocks);
  bool floatingSeen = false;
  for (const IceBlock& block : blocks) {
    if (block.isBerg) continue;
    if (block.Floating()) {
      floatingSeen = true;
      sheet.floatingVolume += block.thickness * (block.eastWall - block.westWall);
    } else if (block.grounded && floatingSeen) {
      sheet.iceRise = true;
    }
  }
  return sheet;
}

/// The model of one level, started as the game starts it, stepped without a window.
class LevelModel {
 public:
  explicit LevelModel(const Level& level) {
    system_ =
        engine_.activeScene().CreateGameObject("GlaciumSystem")->AddComponent<GlaciumSystem>();
    LevelStart::StartGlaciumSystem(level, *system_);
    engine_.RunFixedSteps(0);  // the first start, which loads the opening sheet
  }
  float& Rate(LevelClaim::Control control) {
    switch (control) {
      case LevelClaim::Control::INPUT_VOLUME:
        return system_->currentInputVolumeRate;
      case LevelClaim::Control::MELT_RATE:
        return system_->currentMeltRate;
      case LevelClaim::Control::SURFACE_MELT_RATE:
        break;
    }
    return system_->currentSurfaceMeltRate;
  }
  /// The slider's end that the claim names.
  float End(const LevelClaim& claim) const {
    const bool up = claim.direction == LevelClaim::Direction::UP;
    switch (claim.control) {
      case LevelClaim::Control::INPUT_VOLUME:
        return up ? system_->maxInputVolumeRate : system_->minInputVolumeRate;
      case LevelClaim::Control::MELT_RATE:
        return up ? system_->maxMeltRate : system_->minMeltRate;
      case LevelClaim::Control::SURFACE_MELT_RATE:
        break;
    }
    return up ? system_->maxSurfaceMeltRate : system_->minSurfaceMeltRate;
  }
  void Steps(int count) { engine_.RunFixedSteps(count); }
  Sheet Now() const { return Read(system_->iceBlocks); }
  const GlaciumSystem& System() const { return *system_; }

 private:
  engine::Engine engine_;
  GlaciumSystem* system_ = nullptr;
};

std::vector<Level> IceLevels() {
  std::vector<Level> levels;
  for (const auto& entry :
       fs::directory_iterator(fs::path(GLACIUM_SOURCE_DIR) / "content/levels")) {
    if (entry.path().extension() != ".json") continue;
    LevelFile::Result read = LevelFile::Read(entry.path().string());
    if (read.level && !read.level->isQuiz && !read.level->isDuckDrop)
      levels.push_back(std::move(*read.level));
  }
  return levels;
}

Level ContentLevel(const char* name) {
  LevelFile::Result read =
      LevelFile::Read((fs::path(GLACIUM_SOURCE_DIR) / "content/levels" / name).string());
  EXPECT_TRUE(read.level) << read.error;
  return read.level ? *read.level : Level{};
}

float LineOrDivide(const Sheet& sheet) {
  return sheet.groundingLine.value_or(0.0f);
}

/// Runs the level at its own rates and as the claim asks, and says whether the claim holds, with
/// the figures that decide it.
::testing::AssertionResult ClaimHolds(const Level& level) {
  const LevelClaim& claim = *level.claim;
  Sheet opening;
  Sheet byDefault;
  {
    LevelModel left(level);
    opening = left.Now();
    left.Steps(LEVEL_STEPS);
    byDefault = left.Now();
  }
  LevelModel played(level);
  const float own = played.Rate(claim.control);
  if (claim.measure == LevelClaim::Measure::GROUNDING_LINE_STAYS_BACK) {
    played.Steps(PUSH_FROM);
    played.Rate(claim.control) = played.End(claim);
    played.Steps(PUSH_UNTIL - PUSH_FROM);
    played.Rate(claim.control) = own;
    played.Steps(LEVEL_STEPS - PUSH_UNTIL);
  } else {
    played.Rate(claim.control) = played.End(claim);
    played.Steps(LEVEL_STEPS);
  }
  const Sheet after = played.Now();

  auto figures = [&] {
    return ::testing::Message() << "level " << level.id << ": grounding line "
                                << LineOrDivide(opening) << " at the start, "
                                << LineOrDivide(byDefault) << " left alone, " << LineOrDivide(after)
                                << " as claimed; floating ice " << opening.floatingVolume << " / "
                                << byDefault.floatingVolume << " / " << after.floatingVolume
                                << "; ice volume " << opening.iceVolume << " / "
                                << byDefault.iceVolume << " / " << after.iceVolume;
  };
  bool holds = false;
  switch (claim.measure) {
    case LevelClaim::Measure::SHELF_GROWS:
      holds = after.floatingVolume > 2.0f * byDefault.floatingVolume;
      break;
    case LevelClaim::Measure::SHELF_BREAKS_UP:
      holds =
          opening.floatingVolume > 0.0f && after.floatingVolume < 0.25f * opening.floatingVolume;
      break;
    case LevelClaim::Measure::GROUNDING_LINE_RETREATS:
    case LevelClaim::Measure::GROUNDING_LINE_STAYS_BACK:
      holds = LineOrDivide(after) < LineOrDivide(byDefault) - 3.0f;
      break;
    case LevelClaim::Measure::ICE_RISE:
      holds = after.iceRise;
      break;
    case LevelClaim::Measure::ICE_RISE_MELTS:
      holds = opening.iceRise && !after.iceRise;
      break;
    case LevelClaim::Measure::ICE_VOLUME_GROWS:
      holds = after.iceVolume > 2.0f * byDefault.iceVolume;
      break;
    case LevelClaim::Measure::ICE_LEAVES_THE_SEA:
      holds = byDefault.groundingLine && !after.groundingLine && after.floatingVolume == 0.0f;
      break;
  }
  if (holds) return ::testing::AssertionSuccess() << figures();
  return ::testing::AssertionFailure() << figures();
}

TEST(LevelClaims, EveryIceLevelShowsWhatItsTextPromises) {
  std::vector<Level> levels = IceLevels();
  ASSERT_FALSE(levels.empty());
  for (const Level& level : levels) {
    ASSERT_TRUE(level.claim) << "level " << level.id << " names no claim";
    EXPECT_TRUE(ClaimHolds(level));
  }
}

// The claim is the content's word: a level whose text says the shelf breaks up under a warm
// ocean, run on a bed where it grows, must fail.
TEST(LevelClaims, AClaimTheModelDoesNotShowFails) {
  Level level = ContentLevel("1-first-shelf.json");
  level.claim = LevelClaim{LevelClaim::Control::INPUT_VOLUME, LevelClaim::Direction::UP,
                           LevelClaim::Measure::SHELF_BREAKS_UP};
  EXPECT_FALSE(ClaimHolds(level));
  level.claim->measure = LevelClaim::Measure::GROUNDING_LINE_STAYS_BACK;
  level.claim->control = LevelClaim::Control::MELT_RATE;
  EXPECT_FALSE(ClaimHolds(level)) << "the first shelf's grounding line comes back";
}

// On the backward slope the line holds on the sill; pushed off by a warm ocean it runs back down
// the slope towards the trough, and setting the ocean back does not bring it back in the level.
TEST(LevelClaims, PushedOffTheSillTheGroundingLineRunsBackAndStaysBack) {
  Level level = ContentLevel("5-backward-slope.json");
  LevelModel model(level);
  const HeightLookup bed(model.System().bedrockCurve);
  const float own = model.Rate(LevelClaim::Control::MELT_RATE);
  model.Steps(PUSH_FROM);
  const float onSill = LineOrDivide(model.Now());
  model.Rate(LevelClaim::Control::MELT_RATE) = model.System().maxMeltRate;
  model.Steps(PUSH_UNTIL - PUSH_FROM);
  const float pushed = LineOrDivide(model.Now());
  model.Rate(LevelClaim::Control::MELT_RATE) = own;
  float furthestAfter = 0.0f;
  for (int step = PUSH_UNTIL; step < LEVEL_STEPS; step += 100) {
    model.Steps(100);
    furthestAfter = std::max(furthestAfter, LineOrDivide(model.Now()));
  }
  // Before the push the line sits on the sill's shallow bed; after, on deeper bed landward of it.
  EXPECT_GT(onSill, 9.0f);
  EXPECT_LT(pushed, onSill - 4.0f);
  EXPECT_LT(bed(pushed), bed(onSill));
  EXPECT_LT(furthestAfter, onSill - 3.0f) << "the line came back once the ocean cooled";
}

}  // namespace
}  // namespace glacium
