/*
 * Runs the real main menu against two small language files and checks what its language button
 * does. The fixture writes the files, points Locale at their folder and only then loads the scene,
 * because the labels take their text when the menu is built. Press clicks a button and runs
 * frames, and Label reads a caption back from the active scene.
 */
#include "scenes/main_menu_scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

class MainMenuLanguageTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // The folder has to exist first, as std::ofstream does not create missing directories.
    std::filesystem::create_directories(folder_ / "locale");
    std::ofstream(folder_ / "locale" / "en.json")
        << R"({"language":{"name":"English"},"menu":{"play":"Play"}})";
    std::ofstream(folder_ / "locale" / "de.json")
        << R"({"language":{"name":"Deutsch"},"menu":{"play":"Spielen"}})";
    Locale::SetFolder(folder_ / "locale");
    engine_.RegisterScene(MainMenuScene::NAME, MainMenuScene::Build);
    engine_.LoadSceneNow(MainMenuScene::NAME);
    engine_.RunFrame(0.02);
  }

  // A missing caption gives "(no label)", so the comparison fails with a readable text and no null
  // pointer is followed.
  std::string Label(const std::string& button) {
    engine::GameObject* label = engine_.activeScene().Find(button + " Label");
    return label ? label->GetComponent<engine::Text>()->text() : "(no label)";
  }
  void Press(const std::string& name) {
    engine_.activeScene().Find(name)->GetComponent<engine::Button>()->Click();
    // The click leads to a rebuilt menu, so frames must pass before Label is called; the object is
    // looked up afresh each time for the same reason.
    engine_.RunFrame(0.02);
    engine_.RunFrame(0.02);
  }
};

TEST_F(MainMenuLanguageTest, TheLanguageButtonShowsTheLanguagesOwnNameAndRebuildsTheMenuInTheNext) {
  EXPECT_EQ(Label("Language"), "English");
  EXPECT_EQ(Label("Play"), "Play");

  Press("Language");
  EXPECT_EQ(Locale::Current(), "de");
  EXPECT_EQ(PrefsManager::Language(), "de");
  EXPECT_EQ(Label("Language"), "Deutsch");
  EXPECT_EQ(Label("Play"), "Spielen");

  // With two languages the second press wraps round from de to en.
  Press("Language");
  EXPECT_EQ(Label("Language"), "English");
  EXPECT_EQ(Label("Play"), "Play");
  EXPECT_EQ(PrefsManager::Language(), "en");
}

}  // namespace
}  // namespace glacium
