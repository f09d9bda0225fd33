// Melt ponds and their moulins: the state rules of one frame, at and around the threshold.
#include <gtest/gtest.h>

#include "tests/duckdrop/duck_drop_fixture.h"

namespace glacium::testing {
namespace {

using PondTest = DuckDropTest;

// One row of the pond's rules: a starting state, the distance from the threshold and the moulin's
// state, which matters when a frozen pond thaws.
struct ThresholdCase {
  const char* name;
  DipState from;
  float temperatureAboveThreshold;  // T - θ
  MoulinState moulin;
  DipState to;
};

class PondThresholdTest : public DuckDropTest,
                          public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(PondThresholdTest, OneFrameAtOrAroundTheThresholdEndsInTheExpectedState) {
  const ThresholdCase& c = GetParam();
  IceDip& pond = MakePond(0.0f, 0.5f);
  Frame();  // started
  // The states are written straight into the fields, since ChangeState has effects of its own,
  // such as opening the moulin on DRAINING, that would disturb the case.
  pond.currentState = c.from;
  pond.currentFillAmount = 0.5f;
  pond.LinkedMoulin()->currentState = c.moulin;
  pond.SetCurrentTemperature(0.5f + c.temperatureAboveThreshold);
  // At a rate of 0.5 this short frame moves the fill by only 0.005 from 0.5, far from full or
  // empty, so the temperature alone decides the outcome.
  Frame(0.01);
  EXPECT_EQ(pond.CurrentState(), c.to);
}

// The threshold itself counts as warm for an empty pond, which fills, and for a filling or
// draining one, which goes on. A frozen pond needs to be strictly above it to thaw, and then
// drains through an open moulin or fills over a closed one. The coldest case, 0.49, is still above
// the moulin's closing temperature of 0.3, so the moulin keeps the state it was given.
INSTANTIATE_TEST_SUITE_P(
    Rules, PondThresholdTest,
    ::testing::Values(ThresholdCase{"EmptyAtThresholdFills", DipState::EMPTY, 0.0f,
                                    MoulinState::CLOSED, DipState::FILLING},
                      ThresholdCase{"EmptyBelowStaysEmpty", DipState::EMPTY, -0.01f,
                                    MoulinState::CLOSED, DipState::EMPTY},
                      ThresholdCase{"FillingAtThresholdGoesOn", DipState::FILLING, 0.0f,
                                    MoulinState::CLOSED, DipState::FILLING},
                      ThresholdCase{"FillingBelowFreezes", DipState::FILLING, -0.01f,
                                    MoulinState::CLOSED, DipState::FROZEN},
                      ThresholdCase{"DrainingAtThresholdGoesOn", DipState::DRAINING, 0.0f,
                                    MoulinState::OPEN, DipState::DRAINING},
                      ThresholdCase{"DrainingBelowFreezes", DipState::DRAINING, -0.01f,
                                    MoulinState::OPEN, DipState::FROZEN},
                      ThresholdCase{"FrozenAtThresholdStaysFrozen", DipState::FROZEN, 0.0f,
                                    MoulinState::OPEN, DipState::FROZEN},
                      ThresholdCase{"FrozenAboveWithOpenMoulinDrains", DipState::FROZEN, 0.01f,
                                    MoulinState::OPEN, DipState::DRAINING},
                      ThresholdCase{"FrozenAboveWithClosedMoulinFills", DipState::FROZEN, 0.01f,
                                    MoulinState::CLOSED, DipState::FILLING}),
    [](const ::testing::TestParamInfo<ThresholdCase>& info) { return info.param.name; });

TEST_F(PondTest, AFillThatReachesOneDrainsInThatFrameAndOpensTheMoulin) {
  IceDip& pond = MakePond();
  engine::Animator& water = Animate(pond.gameObject(), "anim/pond.json");
  pond.animationController = &water;
  pond.fillRate = 2.0f;
  Frame();
  pond.currentState = DipState::FILLING;
  pond.currentFillAmount = 0.5f;
  pond.SetCurrentTemperature(0.9f);
  Frame(0.25);  // 0.5 + 2 * 0.25 = 1 exactly
  // Reaching 1 exactly is enough to turn to draining; the fill does not have to pass it.
  EXPECT_EQ(pond.CurrentState(), DipState::DRAINING);
  EXPECT_EQ(pond.currentFillAmount, 1.0f);
  EXPECT_EQ(pond.LinkedMoulin()->CurrentState(), MoulinState::OPEN);

  // An overshoot is clamped, while the animation is told the value before the clamp.
  pond.currentState = DipState::FILLING;
  // 0.75 + 2 * 0.25 = 1.25, which the pond stores as 1 while the animator's parameter keeps 1.25.
  pond.currentFillAmount = 0.75f;
  Frame(0.25);
  EXPECT_EQ(pond.currentFillAmount, 1.0f);
  EXPECT_FLOAT_EQ(water.GetFloat(IceDip::FILL_AMOUNT), 1.25f);
}

TEST_F(PondTest, DrainingToEmptyBelowTheThresholdFreezesInTheSameFrameAndThawsByTheMoulin) {
  IceDip& pond = MakePond();
  engine::Animator& water = Animate(pond.gameObject(), "anim/pond.json");
  pond.animationController = &water;
  Frame();
  pond.ChangeState(DipState::DRAINING);
  // Each frame drains 0.5 * 0.1 = 0.05. The first leaves 0.04, and the second would go below zero,
  // so the pond runs empty, is held at 0 and, being under the threshold, freezes within that same
  // frame.
  pond.currentFillAmount = 0.09f;
  pond.SetCurrentTemperature(0.5f);
  Frame(0.1);  // drains on at the threshold
  ASSERT_EQ(water.GetCurrentAnimatorStateInfo(0).name, "Draining");
  pond.SetCurrentTemperature(0.2f);  // below θ, and below the moulin's closing temperature
  Frame(0.1);
  EXPECT_EQ(pond.CurrentState(), DipState::FROZEN);
  EXPECT_EQ(pond.currentFillAmount, 0.0f);
  // Both triggers were set: the animation passes through "Empty" on its way to "Frozen".
  EXPECT_EQ(water.GetCurrentAnimatorStateInfo(0).name, "Empty");
  // The animator takes one transition per frame, so it shows "Frozen" one frame after the pond
  // itself has frozen.
  Frame(0.1);
  EXPECT_EQ(water.GetCurrentAnimatorStateInfo(0).name, "Frozen");

  // The moulin closed in the cold, so the pond thaws into filling.
  EXPECT_EQ(pond.LinkedMoulin()->CurrentState(), MoulinState::CLOSED);
  // 0.6 is above the threshold of 0.5, and with the moulin closed the thaw leads to filling
  // instead of draining.
  pond.SetCurrentTemperature(0.6f);
  Frame(0.1);
  EXPECT_EQ(pond.CurrentState(), DipState::FILLING);
}

TEST_F(PondTest, AFrozenPondKeepsItsFillAndGoesOnFromItWhenItThaws) {
  IceDip& pond = MakePond();
  Frame();
  pond.ChangeState(DipState::FILLING);
  pond.currentFillAmount = 0.3f;
  pond.SetCurrentTemperature(0.4f);
  Frame(0.1);
  ASSERT_EQ(pond.CurrentState(), DipState::FROZEN);
  // Read after the freezing frame, not assumed to be 0.3, because that frame still added its 0.05
  // before the state changed.
  float frozenAt = pond.currentFillAmount;  // the freezing frame still filled
  Frames(5);
  EXPECT_EQ(pond.currentFillAmount, frozenAt);
  pond.SetCurrentTemperature(0.6f);
  Frame(0.1);  // thaws
  Frame(0.1);  // fills
  // Two frames have passed but only one step of 0.5 * 0.1 was added: the thawing frame changes the
  // state and leaves the fill alone.
  EXPECT_FLOAT_EQ(pond.currentFillAmount, frozenAt + 0.05f);
}

TEST_F(PondTest, APondWhoseMoulinHasClosedAboveTheThresholdStillDrainsToEmpty) {
  IceDip& pond = MakePond(0.0f, 0.3f);
  // Raises the closing temperature above the pond's threshold. At 0.4 the pond is then warm enough
  // to keep draining (0.3) while the moulin is cold enough to close (0.6).
  pond.LinkedMoulin()->closingTemperature = 0.6f;
  Frame();
  pond.ChangeState(DipState::DRAINING);
  pond.currentFillAmount = 0.2f;
  pond.SetCurrentTemperature(0.4f);
  Frame(0.1);
  EXPECT_EQ(pond.LinkedMoulin()->CurrentState(), MoulinState::CLOSED);
  EXPECT_EQ(pond.CurrentState(), DipState::DRAINING);
  // 0.2 at 0.05 a frame takes about four frames; the limit of 20 only keeps a pond that never
  // empties from hanging the test.
  for (int i = 0; i < 20 && pond.CurrentState() == DipState::DRAINING; ++i) Frame(0.1);
  EXPECT_EQ(pond.CurrentState(), DipState::EMPTY);
  EXPECT_EQ(pond.currentFillAmount, 0.0f);
  // Running empty above the threshold ends the frame as EMPTY, and filling starts one frame later.
  // Below the threshold the freeze follows within the same frame.
  Frame(0.1);
  EXPECT_EQ(pond.CurrentState(), DipState::FILLING);  // and at once filling again
  EXPECT_EQ(pond.LinkedMoulin()->CurrentState(), MoulinState::CLOSED);
}

TEST_F(PondTest, WhilePausedPondsKeepChangingButMoulinsDoNotClose) {
  IceDip& pond = MakePond();
  Frame();
  pond.ChangeState(DipState::DRAINING);
  pond.currentFillAmount = 0.5f;
  // Below both the threshold of 0.5 and the closing temperature of 0.3, so unpaused the pond would
  // freeze and the moulin close.
  pond.SetCurrentTemperature(0.2f);
  director.Pause(true);
  Frame(0.1);
  EXPECT_EQ(pond.CurrentState(), DipState::FROZEN);
  EXPECT_EQ(pond.LinkedMoulin()->CurrentState(), MoulinState::OPEN);
  director.Pause(false);
  // The moulin has kept its temperature through the pause and closes in the first frame after it.
  Frame(0.1);
  EXPECT_EQ(pond.LinkedMoulin()->CurrentState(), MoulinState::CLOSED);
}

TEST_F(PondTest, AMoulinClosesOnlyStrictlyBelowItsClosingTemperature) {
  IceDip& pond = MakePond();
  Frame();
  // Used here to open the moulin, which starts out closed.
  pond.ChangeState(DipState::DRAINING);
  Moulin& moulin = *pond.LinkedMoulin();
  // Set on the moulin directly, past the pond, so that the comparison at exactly 0.3 is tested by
  // itself. The pond's own temperature stays as it was and does not overwrite this one.
  moulin.SetCurrentTemperature(moulin.closingTemperature);
  Frame();
  EXPECT_EQ(moulin.CurrentState(), MoulinState::OPEN);
  moulin.SetCurrentTemperature(moulin.closingTemperature - 0.01f);
  Frame();
  EXPECT_EQ(moulin.CurrentState(), MoulinState::CLOSED);
  moulin.SetCurrentTemperature(1.0f);
  Frame();
  EXPECT_EQ(moulin.CurrentState(), MoulinState::CLOSED);  // it never opens by itself
}

TEST_F(PondTest, ResetBringsThePondAndItsMoulinBackToTheStart) {
  IceDip& pond = MakePond();
  Frame();
  pond.ChangeState(DipState::DRAINING);
  pond.currentFillAmount = 0.7f;
  pond.SetCurrentTemperature(0.8f);
  // The reset takes effect at once, with no frame in between, and reaches the linked moulin too:
  // the draining had opened it and the pond had passed its 0.8 on to it.
  pond.ResetIceDip();
  EXPECT_EQ(pond.CurrentState(), DipState::EMPTY);
  EXPECT_EQ(pond.currentFillAmount, 0.0f);
  EXPECT_EQ(pond.CurrentTemperature(), 0.0f);
  EXPECT_EQ(pond.LinkedMoulin()->CurrentState(), MoulinState::CLOSED);
  EXPECT_EQ(pond.LinkedMoulin()->CurrentTemperature(), 0.0f);
}

TEST_F(PondTest, APondWithoutAMoulinIsReportedOnceAndKeepsItsOwnState) {
  IceDip& pond = MakePond();
  // Cuts the link before the first frame, so neither that frame nor the reset may log an error.
  pond.linkedMoulin = nullptr;
  Frame();
  pond.ResetIceDip();
  EXPECT_TRUE(errors.empty());  // a reset tolerates it
  pond.SetCurrentTemperature(0.9f);
  pond.ChangeState(DipState::DRAINING);
  EXPECT_EQ(pond.CurrentTemperature(), 0.9f);
  EXPECT_EQ(pond.CurrentState(), DipState::DRAINING);
  // The two calls above log one error between them, and both still change the pond itself.
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(PondTest, TheDebugReadOutShowsTheStateAndTheFillInPercent) {
  IceDip& pond = MakePond();
  auto* label = Scene().CreateGameObject("Debug")->AddComponent<engine::Text>();
  pond.DEBUG_text = label;
  Frame();
  // Set directly after the first frame. A frozen pond below its threshold neither fills nor
  // drains, so the next frame shows this very amount.
  pond.currentState = DipState::FROZEN;
  pond.currentFillAmount = 0.046f;
  Frame();
  // 4.6 percent is rounded to 5, where cutting off would give 4, and is padded to two digits.
  EXPECT_EQ(label->text(), "FROZEN\n[05%]");
}

}  // namespace
}  // namespace glacium::testing
