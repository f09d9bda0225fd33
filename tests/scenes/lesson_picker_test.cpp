/*
 * Drives the main menu's lesson picker with button clicks and a dropped file, and checks what it
 * lists, refuses and opens. The helpers look objects up by name in whichever scene is active, so
 * the same calls serve the menu and, after the scene change, the map. ActiveLesson carries the
 * outcome between the two scenes: it stays null after a refused file, holds the lesson after a
 * good one and is null again once the lesson is closed.
 */
#include "scenes/lesson_picker.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "play/active_lesson.h"
#include "scenes/main_menu_scene.h"
#include "scenes/map_scene.h"
#include "tests/play/game_flow_fixture.h"
#include "tests/scoped_environment.h"

namespace glacium {
namespace {

using engine::testing_support::ScopedEnvironment;

class LessonPickerTest : public GameFlowTest {
 protected:
  // Returns null for an unknown name, so a test can also check that a row is absent. The scene
  // owns the object, so the pointer must not be kept across a scene change.
  engine::GameObject* Named(const std::string& name) {
    for (const auto& object : engine_.activeScene().objects())
      if (object->name() == name) return object.get();
    return nullptr;
  }
  // ASSERT_TRUE leaves only this helper, so after a missing object the test is marked failed but
  // its body runs on.
  void Press(const std::string& name) {
    engine::GameObject* object = Named(name);
    ASSERT_TRUE(object) << "no " << name;
    object->GetComponent<engine::Button>()->Click();
  }
  std::string TextOf(const std::string& name) {
    engine::GameObject* object = Named(name);
    engine::Text* text = object ? object->GetComponentInChildren<engine::Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
};

TEST_F(LessonPickerTest, ListsTheShippedAndTheTeachersLessonsSaysARefusalAndOpensADroppedOne) {
  // Both variables point into the test's own folder, so the picker finds the file written here and
  // not the lessons of whoever runs the test.
  ScopedEnvironment home("HOME", (folder_ / "home").string());
  ScopedEnvironment config("XDG_CONFIG_HOME", (folder_ / "home" / ".config").string());
  const std::filesystem::path own = folder_ / "home" / "Documents" / "Glacium" / "lessons";
  std::filesystem::create_directories(own);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // picker reads it. The JSON is well formed; it is refused for the value 99.
  std::ofstream(own / "typo.json") << R"({"title":"Mine","levels":[{"level":1,"snowfall":99}]})";
  engine_.RegisterScene(MainMenuScene::NAME, MainMenuScene::Build);
  engine_.RegisterScene(MapScene::NAME, MapScene::Build);
  ASSERT_TRUE(engine_.LoadSceneNow(MainMenuScene::NAME));
  Press("For Teachers");
  Press("Lessons");
  Press("Lesson Open");
  ASSERT_TRUE(Named("Lesson Picker")->activeInHierarchy());

  EXPECT_EQ(TextOf("Lesson File 1"), "Greenland's summer melt");
  EXPECT_EQ(TextOf("Lesson File 2"), "The marine ice sheet");
  EXPECT_EQ(TextOf("Lesson File 3"), Locale::Format("lesson.unreadable", "typo.json"));
  EXPECT_EQ(Named("Lesson File 4"), nullptr);

  Press("Lesson File 3");
  const std::string status = TextOf("Lesson Picker Status");
  EXPECT_NE(status.find((own / "typo.json").string() + ": $.levels[0].snowfall: 99 is above"),
            std::string::npos)
      << status;
  EXPECT_EQ(ActiveLesson::Current(), nullptr);
  // A frame runs before the scene is checked, to give a wrongly requested change the chance to
  // happen.
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine_.activeScene().name(), MainMenuScene::NAME);

  // A file dropped on the page (a browser's picked file arrives so) opens, and the map follows.
  const std::filesystem::path dropped = folder_ / "dropped.json";
  std::ofstream(dropped) << R"({"title":"Dropped","levels":[{"level":5},{"level":4}]})";
  engine::Input::BeginFrame();
  engine::Input::FileDropped(dropped.string());
  engine_.RunFrame(0.02);
  // Clears the drop so that the following frames do not see it again.
  engine::Input::Reset();
  ASSERT_NE(ActiveLesson::Current(), nullptr);
  EXPECT_EQ(ActiveLesson::Current()->title, "Dropped");
  engine_.RunFrame(0.02);
  EXPECT_EQ(engine_.activeScene().name(), MapScene::NAME);
  EXPECT_EQ(TextOf("Lesson Bar"), "Dropped");

  // Closing the lesson brings the normal map back.
  Press("Close Lesson");
  EXPECT_EQ(ActiveLesson::Current(), nullptr);
  engine_.RunFrame(0.02);
  engine_.RunFrame(0.02);
  EXPECT_FALSE(Named("Lesson Bar")->activeSelf());
}

}  // namespace
}  // namespace glacium
