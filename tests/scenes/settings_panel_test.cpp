/*
 * Drives the settings panel by clicking its buttons, setting its toggles and running frames, in
 * the main menu and in the level scene. A choice is followed to the places it has to reach: the
 * panel's ticks and status line, the engine-wide text scale or contrast, and settings.json on
 * disk. The helpers look objects up by name in the active scene, so a scene has to be loaded
 * before they are used. Input is static state, so the tests that feed it reset it after their last
 * event.
 */
#include "scenes/settings_panel.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/store/settings_store.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "locale/locale.h"
#include "progress/prefs_manager.h"
#include "progress/progress_file.h"
#include "scenes/main_menu_scene.h"
#include "scenes/test_scene.h"
#include "tests/play/game_flow_fixture.h"
#include "tests/scoped_environment.h"

namespace glacium {
namespace {

class SettingsPanelTest : public GameFlowTest {
 protected:
  /// An object of the active scene by name, shown or hidden.
  engine::GameObject* Named(const std::string& name) {
    // Walks the whole object list because a scene's own Find skips inactive objects, and the panel
    // starts hidden. With duplicate names the first one wins.
    for (const auto& object : engine_.activeScene().objects())
      if (object->name() == name) return object.get();
    // ADD_FAILURE records the miss without ending the test, so the caller still receives null.
    // Press checks for it; callers that chain GetComponent need the object to exist.
    ADD_FAILURE() << "no " << name;
    return nullptr;
  }
  void Press(const std::string& name) {
    if (engine::GameObject* object = Named(name)) object->GetComponent<engine::Button>()->Click();
  }
  /// The text sizes that show a tick, as "100 125 ".
  std::string Ticked() {
    // A size counts as ticked when its "Text Size <n> Tick" object has non-empty text. Sizes come
    // out in TEXT_SIZES order, each followed by a space, so comparing with "125 " proves both that
    // 125 is ticked and that no other size is.
    std::string ticked;
    for (int percent : SettingsPanel::TEXT_SIZES)
      if (!Named("Text Size " + std::to_string(percent) + " Tick")
               ->GetComponent<engine::Text>()
               ->text()
               .empty())
        ticked += std::to_string(percent) + " ";
    return ticked;
  }
  // Opens a new store on the file at each call, so a check reads what was really written and not a
  // value PrefsManager holds in memory.
  engine::SettingsStore OnDisk() { return engine::SettingsStore(folder_ / "settings.json"); }
};

using engine::testing_support::ScopedEnvironment;

TEST_F(SettingsPanelTest, ExportsThenImportsTheNewestOrADroppedFileAndSaysWhatCameOfIt) {
  // Both variables point into the fixture's folder before the scene loads, so exports land there
  // and not in the Documents folder of whoever runs the test.
  ScopedEnvironment home("HOME", (folder_ / "home").string());
  ScopedEnvironment config("XDG_CONFIG_HOME", (folder_ / "home" / ".config").string());
  const std::filesystem::path exports = folder_ / "home" / "Documents" / "Glacium";
  engine_.RegisterScene(MainMenuScene::NAME, MainMenuScene::Build);
  ASSERT_TRUE(engine_.LoadSceneNow(MainMenuScene::NAME));
  Press("Settings Button");
  auto* panel = Named("Settings Panel")->GetComponent<SettingsPanel>();
  EXPECT_EQ(panel->Status(), Locale::Text("settings.progress_hint"));

  // Nothing has been exported yet, so the import has no file to take and the status names the
  // folder that was searched.
  Press("Import Progress");
  EXPECT_EQ(panel->Status(), Locale::Format("settings.no_export", exports.string()));

  PrefsManager::SetPoints(40);
  Press("Export Progress");
  std::filesystem::path exported = ProgressFile::NewestExport(exports);
  ASSERT_FALSE(exported.empty());
  EXPECT_EQ(panel->Status(), Locale::Format("settings.exported", exported.string()));

  // Points go to 0 after the export, so the 40 read back below can only have come from the
  // exported file.
  PrefsManager::SetPoints(0);
  Press("Import Progress");
  EXPECT_EQ(panel->Status(), Locale::Format("settings.imported", exported.string()));
  EXPECT_EQ(PrefsManager::Points(), 40);

  // A file dropped on the window while the panel is open.
  std::filesystem::path dropped = folder_ / "dropped.json";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // drop is announced.
  std::ofstream(dropped) << R"({"version":1,"int":{"Points":-1}})";
  engine::Input::BeginFrame();
  engine::Input::FileDropped(dropped.string());
  engine_.RunFrame(0.02);
  EXPECT_EQ(panel->Status(), Locale::Format("settings.import_refused", dropped.string(),
                                            "Points: -1, not 0 or more"));
  // A refused file changes nothing: the points are still the 40 from the earlier import.
  EXPECT_EQ(PrefsManager::Points(), 40);
  // Opening the same path again truncates it, so the valid content fully replaces the refused one.
  std::ofstream(dropped) << R"({"version":1,"int":{"Points":9,"TextSize":125}})";
  engine::Input::BeginFrame();
  engine::Input::FileDropped(dropped.string());
  engine_.RunFrame(0.02);
  EXPECT_EQ(PrefsManager::Points(), 9);
  EXPECT_EQ(Ticked(), "125 ") << "an imported text size shows at once";

  // Dropped while the panel is closed, a file is left alone.
  Press("Settings Close");
  // The value 3 differs from the stored 9, so an import by the closed panel would show in the
  // check.
  std::ofstream(dropped) << R"({"version":1,"int":{"Points":3}})";
  engine::Input::BeginFrame();
  engine::Input::FileDropped(dropped.string());
  engine_.RunFrame(0.02);
  EXPECT_EQ(PrefsManager::Points(), 9);
  engine::Input::Reset();
}

TEST_F(SettingsPanelTest, TheMainMenuPanelStoresAndAppliesTheChoices) {
  engine_.RegisterScene(MainMenuScene::NAME, MainMenuScene::Build);
  ASSERT_TRUE(engine_.LoadSceneNow(MainMenuScene::NAME));
  engine::GameObject* panel = Named("Settings Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeSelf());

  Press("Settings Button");
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Ticked(), "100 ");

  Press("Text Size 150");
  EXPECT_EQ(Ticked(), "150 ");
  // The scale is the percentage over 100: 150 gives 1.5, which a float holds exactly, so a plain
  // equality check is enough.
  EXPECT_EQ(engine::Text::textScale(), 1.5f);
  EXPECT_EQ(OnDisk().GetInt("TextSize"), 150);

  Named("Reduce Motion")->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_EQ(OnDisk().GetInt("ReduceMotion"), 1);
  Named("High Contrast")->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_EQ(OnDisk().GetInt("HighContrast"), 1);
  EXPECT_TRUE(engine::Application::highContrast()) << "the engine does not follow the switch";

  Press("Settings Close");
  EXPECT_FALSE(panel->activeSelf());
  // Changed elsewhere (the pause menu of a level) while closed: it opens showing the store.
  PrefsManager::SetTextSize(125);
  // Both switches were turned on through the panel above. Turning them off in the store makes the
  // two disagree, so the checks after reopening fail if the panel keeps its old state.
  PrefsManager::SetReduceMotion(false);
  PrefsManager::SetHighContrast(false);
  Press("Settings Button");
  EXPECT_EQ(Ticked(), "125 ");
  EXPECT_FALSE(Named("Reduce Motion")->GetComponent<engine::Toggle>()->isOn());
  EXPECT_FALSE(Named("High Contrast")->GetComponent<engine::Toggle>()->isOn());

  engine::Input::KeyDown("Escape");
  engine_.RunFrame(0.02);
  engine::Input::Reset();
  EXPECT_FALSE(panel->activeSelf()) << "Escape leaves the panel open";
}

TEST_F(SettingsPanelTest, ThePauseMenuOpensTheSamePanel) {
  engine_.RegisterScene(TestScene::NAME, TestScene::Build);
  ASSERT_TRUE(engine_.LoadSceneNow(TestScene::NAME));
  engine::GameObject* panel = Named("Settings Panel");
  ASSERT_NE(panel, nullptr);
  // Inside the pause menu, so it closes with it.
  EXPECT_EQ(panel->transform().parent(), &Named("Pause Menu")->transform());
  // The pause menu itself is not opened here. activeSelf is the panel's own flag, so it can turn
  // true under a hidden parent.
  Press("Settings Button");
  EXPECT_TRUE(panel->activeSelf());
  Press("Text Size 125");
  EXPECT_EQ(OnDisk().GetInt("TextSize"), 125);
  EXPECT_EQ(engine::Text::textScale(), 1.25f);
}

TEST_F(SettingsPanelTest, TheStoredTextSizeAppliesAtStart) {
  // Storing the size and applying it are separate steps: the scale is checked only after
  // ApplyStoredTextSize has read the store. No scene is needed for this.
  PrefsManager::SetTextSize(150);
  SettingsPanel::ApplyStoredTextSize();
  EXPECT_EQ(engine::Text::textScale(), 1.5f);
  // Written straight to the store, past SetTextSize. The scale falls back to 1.0: neither 1.75 nor
  // the 1.5 left by the previous call.
  PrefsManager::Store().SetInt("TextSize", 175);
  SettingsPanel::ApplyStoredTextSize();
  EXPECT_EQ(engine::Text::textScale(), 1.0f);
}

}  // namespace
}  // namespace glacium
