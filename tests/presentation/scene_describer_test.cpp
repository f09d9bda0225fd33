#include "presentation/scene_describer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "locale/locale.h"
#include "simulation/ice_constants.h"

namespace glacium {
namespace {

constexpr float BLOCK = 5.0f;

IceBlock Block(float west, float thickness, bool grounded) {
  IceBlock block;
  block.westWall = west;
  block.eastWall = west + BLOCK;
  block.center = west + BLOCK / 2.0f;
  block.thickness = thickness;
  block.grounded = grounded && thickness > 0.0f;
  block.elevation = grounded ? thickness : ice::FLOAT_RATIO * thickness;
  return block;
}

/// A hand-built sheet: grounded ice from the divide to `groundedTo`, floating ice on to
/// `shelfTo`, then open water with `bergs` bergs in it; `onLand` ends the grounded ice on dry
/// land instead. The floating block at `bergAt` has calved but not yet drifted off.
struct Sheet {
  float groundedTo = 0.0f;
  float shelfTo = 0.0f;
  int bergs = 0;
  bool onLand = false;
  float bergAt = -1.0f;

  std::vector<IceBlock> Blocks() const {
    std::vector<IceBlock> blocks;
    float x = 0.0f;
    for (; x < groundedTo; x += BLOCK) blocks.push_back(Block(x, 40.0f, true));
    for (; x < shelfTo; x += BLOCK) {
      blocks.push_back(Block(x, 20.0f, false));
      blocks.back().isBerg = x == bergAt;
    }
    if (blocks.empty()) return blocks;
    IceBlock end = Block(x, 0.0f, false);
    end.elevation = onLand ? 5.0f : 0.0f;
    blocks.push_back(end);
    for (int i = 0; i < bergs; ++i) {
      x += BLOCK;
      IceBlock berg = Block(x, 3.0f, false);
      berg.isBerg = true;
      blocks.push_back(berg);
    }
    return blocks;
  }
};

SceneFacts Facts(const std::vector<IceBlock>& blocks, float time = 0.0f) {
  SceneFacts facts;
  facts.time = time;
  facts.iceBlocks = &blocks;
  return facts;
}

class SceneDescriberTest : public testing::Test {
 protected:
  void TearDown() override { Locale::Reset(); }
};

TEST_F(SceneDescriberTest, HandBuiltScenesAreSummedUpInAFewSentences) {
  struct Case {
    const char* scene;
    // Sheets observed five seconds apart; the summary is of the last.
    std::vector<Sheet> seen;
    std::function<void(SceneFacts&)> shows;
    const char* said;
  } cases[] = {
      {"no shelf",
       {{100, 100}},
       [](SceneFacts& f) { f.riders = 0, f.snowfall = 0.5f, f.oceanWarmth = 0.0f; },
       "The ice sheet reaches the sea and ends there in a cliff, with no ice shelf. No penguins "
       "are riding the ice. Snow is falling. The ocean is cold."},
      {"a short shelf",
       {{100, 110}},
       [](SceneFacts& f) { f.riders = 1, f.snowfall = 0.2f, f.oceanWarmth = 0.5f; },
       "The ice sheet reaches the sea and floats out as a short ice shelf. One penguin is riding "
       "the ice. Little snow is falling. The ocean is mild."},
      {"a shelf drawn up to the berg that broke off it",
       {{100, 200, 0, false, 110}},
       [](SceneFacts& f) { f.riders = 0, f.snowfall = 0.5f, f.oceanWarmth = 0.5f; },
       "The ice sheet reaches the sea and floats out as a short ice shelf. One iceberg is "
       "floating in the sea. No penguins are riding the ice. Snow is falling. The ocean is "
       "mild."},
      {"a long shelf with bergs, a running clock",
       {{100, 150, 3}},
       [](SceneFacts& f) {
         f.riders = 2, f.stars = 2, f.timeLeft = 41.2f, f.snowfall = 0.9f, f.oceanWarmth = 0.2f;
       },
       "The ice sheet reaches the sea and floats out as a long ice shelf. 3 icebergs are floating "
       "in the sea. 2 penguins are riding the ice. Heavy snow is falling. The ocean is cold. 2 of "
       "3 stars. 42 seconds left."},
      {"a retreating grounding line",
       {{100, 160}, {80, 160}},
       [](SceneFacts& f) { f.snowfall = 0.0f, f.oceanWarmth = 1.0f; },
       "The ice sheet reaches the sea and floats out as a long ice shelf. The grounding line is "
       "moving back. Little snow is falling. The ocean is warm."},
      {"an advancing grounding line among many bergs",
       {{80, 90}, {100, 110, SceneDescriber::MANY_BERGS}},
       [](SceneFacts& f) { f.snowfall = 1.0f, f.oceanWarmth = 0.0f; },
       "The ice sheet reaches the sea and floats out as a short ice shelf. The grounding line is "
       "moving forward. Many icebergs are floating in the sea. Heavy snow is falling. The ocean "
       "is cold."},
      {"a grounding line that stays",
       {{100, 100}, {100, 100}},
       [](SceneFacts& f) { f.snowfall = 0.5f, f.oceanWarmth = 0.5f; },
       "The ice sheet reaches the sea and ends there in a cliff, with no ice shelf. The grounding "
       "line stays where it is. Snow is falling. The ocean is mild."},
      {"Greenland with surface melt, ice ending on land",
       {{60, 60, 0, true}},
       [](SceneFacts& f) {
         f.greenland = true, f.riders = 1, f.snowfall = 0.1f, f.oceanWarmth = 0.5f,
         f.surfaceMelt = 0.9f;
       },
       "The ice sheet ends on land and does not reach the sea. One seal is riding the ice. "
       "Little snow is falling. The ocean is mild. The sun melts the surface fast."},
      {"no ice at all, a classroom without riders",
       {{}},
       [](SceneFacts& f) {
         f.greenland = true, f.snowfall = 0.1f, f.oceanWarmth = 0.1f, f.surfaceMelt = 0.0f;
       },
       "There is no ice yet. Little snow is falling. The ocean is cold. The sun hardly melts the "
       "surface."},
  };
  for (const Case& c : cases) {
    SceneDescriber describer;
    std::vector<IceBlock> blocks;
    float time = 0.0f;
    for (const Sheet& sheet : c.seen) {
      blocks = sheet.Blocks();
      describer.Observe(Facts(blocks, time));
      time += SceneDescriber::MOTION_WINDOW;
    }
    SceneFacts facts = Facts(blocks);
    c.shows(facts);
    EXPECT_EQ(describer.Summary(facts), c.said) << c.scene;
  }
}

// A wobble of the line or a look too short to tell is left unsaid rather than guessed.
TEST_F(SceneDescriberTest, TheLinesMovementIsSaidOnlyWhenTheLookIsLongEnough) {
  struct Case {
    float lookSeconds;
    float moved;
    SceneDescriber::Motion motion;
  } cases[] = {
      {SceneDescriber::MOTION_WINDOW, -BLOCK, SceneDescriber::Motion::BACK},
      {SceneDescriber::MOTION_WINDOW / 2.0f, BLOCK, SceneDescriber::Motion::FORWARD},
      {SceneDescriber::MOTION_WINDOW / 2.0f - 0.5f, -BLOCK, SceneDescriber::Motion::UNKNOWN},
      {SceneDescriber::MOTION_WINDOW, 0.0f, SceneDescriber::Motion::STEADY},
  };
  for (const Case& c : cases) {
    SceneDescriber describer;
    std::vector<IceBlock> before = Sheet{100, 120}.Blocks();
    std::vector<IceBlock> after = Sheet{100 + c.moved, 120}.Blocks();
    describer.Observe(Facts(before, 0.0f));
    describer.Observe(Facts(after, c.lookSeconds));
    EXPECT_EQ(describer.GroundingLineMotion(), c.motion) << c.lookSeconds << " " << c.moved;
  }
  // The line's samples older than the window are forgotten: a retreat long past reads steady.
  SceneDescriber describer;
  std::vector<IceBlock> first = Sheet{120, 130}.Blocks();
  std::vector<IceBlock> later = Sheet{100, 130}.Blocks();
  describer.Observe(Facts(first, 0.0f));
  for (float t = 1.0f; t <= 20.0f; t += 1.0f) describer.Observe(Facts(later, t));
  EXPECT_EQ(describer.GroundingLineMotion(), SceneDescriber::Motion::STEADY);
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// A child meets one name for one thing: the summary names the line and the shelf as the
// labels on the ice do.
TEST_F(SceneDescriberTest, EveryLanguageSaysItWithTheWordsOfItsLabels) {
  std::vector<IceBlock> before = Sheet{100, 150}.Blocks();
  std::vector<IceBlock> after = Sheet{80, 150}.Blocks();
  std::string english;
  for (const char* code : {"en", "de", "fr", "es", "da"}) {
    ASSERT_TRUE(Locale::Use(code)) << code;
    SceneDescriber describer;
    describer.Observe(Facts(before, 0.0f));
    describer.Observe(Facts(after, SceneDescriber::MOTION_WINDOW));
    std::string said = Lower(describer.Summary(Facts(after)));
    if (english.empty()) english = said;
    if (std::string(code) != "en") {
      EXPECT_NE(said, english) << code;
    }
    for (const char* label : {"hud.label.groundingLine", "hud.label.iceShelf"})
      EXPECT_NE(said.find(Lower(Locale::Text(label))), std::string::npos)
          << code << ": " << said << " lacks " << Locale::Text(label);
  }
  ASSERT_TRUE(Locale::Use("de"));
  SceneDescriber describer;
  describer.Observe(Facts(before, 0.0f));
  describer.Observe(Facts(after, SceneDescriber::MOTION_WINDOW));
  EXPECT_EQ(describer.Summary(Facts(after)),
            "Der Eisschild reicht bis ans Meer und schwimmt als langes Schelfeis hinaus. Die "
            "Aufsetzlinie wandert zurück. Es schneit nur wenig. Das Meer ist kalt.");
}

// A fixed script of events, stepped as the game steps: what is said, and when.
TEST_F(SceneDescriberTest, AlertsAreSpacedMergedPutInOrderAndDroppedWhenStale) {
  constexpr float STEP = 0.25f;  // exact in binary, so the times below compare exactly
  SceneDescriber describer;
  std::vector<std::pair<float, std::string>> said;
  for (int i = 0; i <= 120; ++i) {
    float t = i * STEP;
    Sheet sheet{t < 5.0f ? 100.0f : 80.0f, 120};
    sheet.bergs = (t >= 1.0f) + (t >= 2.0f) + 3 * (t >= 6.0f) + 2 * (t >= 20.0f) + (t >= 21.0f);
    std::vector<IceBlock> blocks = sheet.Blocks();
    SceneFacts facts = Facts(blocks, t);
    facts.stars = t >= 1.5f ? 1 : 0;
    facts.caught = t >= 2.25f ? 1 : 0;
    facts.timeLeft = 20.0f - t;
    describer.Observe(facts);
    if (std::optional<std::string> alert = describer.NextAlert(t)) said.emplace_back(t, *alert);
  }
  std::vector<std::pair<float, std::string>> expected = {
      {1.0f, "An iceberg broke off the ice."},
      // The star raised at 1.5 waits out the gap, and goes before the rider caught at 2.25.
      {4.0f, "You earned a star! 1 of 3 stars."},
      {7.0f, "A penguin was caught!"},
      // The clock goes before the grounding line's mark, passed at 5.0.
      {10.0f, "Only 10 seconds left!"},
      // Calving waits 12 s after its last alert; the line's mark is older but more important.
      {13.0f, "The grounding line moved back past x 100."},
      // The merged "4 icebergs" of 2.0 and 6.0 grew stale unsaid; the next calving counts anew.
      {20.0f, "2 icebergs broke off the ice."},
  };
  EXPECT_EQ(said, expected);
}

TEST_F(SceneDescriberTest, BergsAfloatAtTheStartAndAResetAreNoNewsAndABurstIsMany) {
  SceneDescriber describer;
  std::vector<IceBlock> blocks = Sheet{100, 120, 4}.Blocks();
  describer.Observe(Facts(blocks, 0.0f));
  EXPECT_EQ(describer.NextAlert(0.0f), std::nullopt);
  std::vector<IceBlock> more = Sheet{100, 120, 5}.Blocks();
  describer.Observe(Facts(more, 1.0f));
  describer.Reset();
  describer.Observe(Facts(more, 2.0f));
  EXPECT_EQ(describer.NextAlert(2.0f), std::nullopt);
  EXPECT_EQ(describer.GroundingLineMotion(), SceneDescriber::Motion::UNKNOWN);
  // A burst past a handful is "many", as the summary counts them.
  std::vector<IceBlock> burst = Sheet{100, 120, 5 + SceneDescriber::MANY_BERGS}.Blocks();
  describer.Observe(Facts(burst, 3.0f));
  EXPECT_EQ(describer.NextAlert(3.0f), "Many icebergs broke off the ice.");
}

// A line wavering about a mark is announced once, and in Greenland the riders are seals.
TEST_F(SceneDescriberTest, AMarkIsAnnouncedOnceWhateverTheLineWavers) {
  SceneDescriber describer;
  std::vector<std::string> said;
  const float at[] = {110, 80, 95, 105, 95, 105, 95, 105, 95, 105, 120};
  for (int i = 0; i < int(std::size(at)); ++i) {
    std::vector<IceBlock> blocks = Sheet{at[i], 150}.Blocks();
    SceneFacts facts = Facts(blocks, 10.0f * i);
    facts.greenland = true;
    facts.caught = i >= 3 ? 1 : 0;
    describer.Observe(facts);
    if (std::optional<std::string> alert = describer.NextAlert(facts.time)) said.push_back(*alert);
  }
  EXPECT_EQ(said, (std::vector<std::string>{"The grounding line moved back past x 100.",
                                            "A seal was caught!",
                                            "The grounding line moved forward past x 100."}));
}

}  // namespace
}  // namespace glacium
