// The test scene's bootstrap, the exact slider value and the two inert placeholders.
#include <gtest/gtest.h>

#include "devtools/debug_change_velocity_calc.h"
#include "devtools/debug_var_change.h"
#include "devtools/debug_view_slider_value.h"
#include "devtools/teacher_mode_view.h"
#include "devtools/test_script.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

using DebugToolsTest = GameFlowTest;

// Builds nothing; the name alone tells which template the library hands back.
engine::Template Named(const std::string& name) {
  return engine::Template(name, [](engine::GameObject&) {});
}

// With a single key the curve has the same value at every time, so one sample is enough to
// recognise it.
engine::Curve Flat(float value) {
  engine::Curve curve;
  curve.AddKey(engine::Keyframe{0.0f, value});
  return curve;
}

TEST_F(DebugToolsTest, TheTestScriptFillsTheLibraryWithoutReplacingAndPutsTheManagerInPlay) {
  GameManager* manager = MakeManager();
  // Registered earlier, as a level start or a shop would have.
  manager->Resources().AddTemplateToLibrary(Named("Shop Fish"), TestScript::FISH_KEY, false);
  auto* script = engine::SceneManager::GetActiveScene()
                     .CreateGameObject("Test Script")
                     ->AddComponent<TestScript>();
  // The fields are filled before the frame in which the script starts, since it registers whatever
  // they hold at that moment.
  script->penguinTemplate = Named("Script Penguin");
  script->collectableTemplate = Named("Script Coin");
  script->fishTemplate = Named("Script Fish");
  // Two different depths show which curve was taken: -3 is the first, -8 the second.
  script->bedrockCurveList = {Flat(-3.0f), Flat(-8.0f)};
  engine_.RunFrame(0.02);

  EXPECT_EQ(script->gameManager.Get(), manager);
  struct Entry {
    const char* key;
    const char* name;
  };
  // The penguin and the coin come from the script, while the fish registered earlier keeps its
  // place although the script brings one too.
  for (Entry e : {Entry{"penguin", "Script Penguin"}, Entry{"collectable", "Script Coin"},
                  Entry{"fish", "Shop Fish"}}) {
    engine::Template found;
    ASSERT_TRUE(manager->Resources().TryGetTemplate(e.key, found)) << e.key;
    EXPECT_EQ(found.name(), e.name) << e.key;
  }
  engine::Curve test;
  ASSERT_TRUE(manager->Resources().TryGetAnimationCurve(TestScript::CURVE_KEY, test));
  EXPECT_FLOAT_EQ(test.Evaluate(10.0f), -3.0f) << "the first curve of the list";
  EXPECT_EQ(manager->CurrentState(), GameManager::GameState::INGAME);
  ASSERT_NE(manager->GameTimer(), nullptr);
}

TEST_F(DebugToolsTest, TheTestScriptWithoutAManagerOrCurvesSaysSo) {
  auto* script = engine::SceneManager::GetActiveScene()
                     .CreateGameObject("Test Script")
                     ->AddComponent<TestScript>();
  engine_.RunFrame(0.02);
  EXPECT_TRUE(Logged("found no game manager"));

  GameManager* manager = MakeManager();
  // Called by hand, because the frame above has already used up the script's own start, at a time
  // when there was no manager.
  script->Start();
  EXPECT_TRUE(Logged("has no bedrock curve"));
  // A missing curve is reported but does not keep the game from starting.
  EXPECT_EQ(manager->CurrentState(), GameManager::GameState::INGAME);
}

TEST_F(DebugToolsTest, TheSliderValueShowsExactlyOrNothingWithoutASlider) {
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  auto* slider = scene.CreateGameObject("Slider")->AddComponent<engine::Slider>();
  slider->SetMinValue(0.0f);
  // The range has to reach 2, or the slider would clamp the larger values before they are shown.
  slider->SetMaxValue(2.0f);
  engine::GameObject* object = scene.CreateGameObject("Exact Value");
  auto* view = object->AddComponent<DebugViewSliderValue>();
  view->text = object->AddComponent<engine::Text>();
  view->slider = slider;
  // The text is the shortest form of the number: 1 has no decimals, and 0.1 does not show the tail
  // that the nearest float has.
  for (auto [value, shown] : {std::pair{0.125f, "0.125"}, std::pair{1.0f, "1"},
                              std::pair{0.1f, "0.1"}, std::pair{2.0f, "2"}}) {
    slider->SetValue(value);
    engine_.RunFrame(0.02);
    EXPECT_EQ(view->text->text(), shown) << value;
  }
  // Without a slider the label is emptied; it does not keep the last "2".
  view->slider = nullptr;
  engine_.RunFrame(0.02);
  EXPECT_EQ(view->text->text(), "");
}

TEST_F(DebugToolsTest, ThePlaceholdersLeaveTheDriversFactorsAlone) {
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  auto* driver = scene.CreateGameObject("Glacium System")->AddComponent<GlaciumSystem>();
  const float before[] = {driver->debugSimSpeedMod, driver->debugIslandMeltMod,
                          driver->debugSlidingVelocity, driver->debugVelocityAtGroundingLine};
  engine::GameObject* object = scene.CreateGameObject("Debug Buttons");
  auto* vars = object->AddComponent<DebugVarChange>();
  vars->glaciumSystem = driver;
  auto* velocity = object->AddComponent<DebugChangeVelocityCalc>();
  velocity->glaciumSystem = driver;
  // Frames run before and after the calls, so a change made by a call itself or by a later update
  // would both show up in the second reading.
  engine_.RunFrame(0.02);
  vars->ModifySimSpeed(2.0f);
  vars->ModifyIslandMeltSpeed(2.0f);
  vars->ModifySlidingVelocity(2.0f);
  vars->ModifyVelocityAtGrounding(2.0f);
  velocity->VelocityCalcChange();
  engine_.RunFrame(0.02);
  const float after[] = {driver->debugSimSpeedMod, driver->debugIslandMeltMod,
                         driver->debugSlidingVelocity, driver->debugVelocityAtGroundingLine};
  // Compared exactly, with no tolerance, because no arithmetic at all should have touched these
  // factors.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i]) << i;
}

TEST_F(DebugToolsTest, TeachersToolsShowExactlyWhileTeacherModeIsOn) {
  engine::Scene& scene = engine::SceneManager::GetActiveScene();
  scene.BeginBuild();  // wired before it wakes, as a scene builds it
  engine::GameObject* panel = scene.CreateGameObject("Panel");
  engine::GameObject* tools = scene.CreateGameObject("Tools");
  tools->transform().SetParent(&panel->transform());
  // The view sits on the panel and not on the tools it switches, so hiding them leaves its own
  // object active and able to show them again.
  panel->AddComponent<TeacherModeView>()->target = tools;
  scene.EndBuild();
  EXPECT_FALSE(tools->activeSelf()) << "hidden from the first frame without teacher mode";
  engine_.RunFrame(0.02);
  EXPECT_FALSE(tools->activeSelf());
  // The view has to pick the setting up while running: nothing but a frame passes between the
  // change and the check.
  PrefsManager::SetTeacherMode(true);
  engine_.RunFrame(0.02);
  EXPECT_TRUE(tools->activeSelf());
  PrefsManager::SetTeacherMode(false);
  engine_.RunFrame(0.02);
  EXPECT_FALSE(tools->activeSelf());
}

}  // namespace
}  // namespace glacium
