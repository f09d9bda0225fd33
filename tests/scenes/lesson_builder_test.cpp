/*
 * Checks how a lesson is drafted, refused, saved and read back. File naming is tested on its own,
 * without a scene. The longer test edits one draft step by step, and its row numbers depend on the
 * additions and removals before them. It then tries to save with bad fields, mends them, and
 * compares what LessonFile reads from disk with the draft. HOME points into the test's folder
 * throughout, so saving stays out of the user's own documents.
 */
#include "scenes/lesson_builder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "locale/locale.h"
#include "play/lesson_file.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

// Each run of other characters becomes one hyphen, and none is left at either end: ": " in "Class
// 5B: summer melt!" gives one, the final "!" gives nothing. The ø is a single hyphen too, though
// it takes two bytes in UTF-8. A title with nothing usable falls back to "lesson".
TEST(LessonBuilderFileName, TakesTheTitlesLettersAndDigitsInSmallLetters) {
  struct Case {
    const char* title;
    const char* file;
  } cases[] = {{"The marine ice sheet", "the-marine-ice-sheet.json"},
               {"Class 5B: summer melt!", "class-5b-summer-melt.json"},
               {"  ../../etc/passwd", "etc-passwd.json"},
               {"Grønland", "gr-nland.json"},
               {"", "lesson.json"},
               {"!!!", "lesson.json"}};
  for (const Case& c : cases) EXPECT_EQ(LessonBuilder::FileNameFor(c.title), c.file) << c.title;
  // At most 48 characters of title plus the 5 of ".json".
  EXPECT_LE(LessonBuilder::FileNameFor(std::string(200, 'a')).size(), 48u + 5u);
}

class LessonBuilderTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    // Copied into a string, because the text getenv points to may change with the setenv below.
    if (const char* home = std::getenv("HOME")) oldHome_ = home;
    setenv("HOME", (folder_ / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (folder_ / "home" / ".config").c_str(), 1);
    engine_.RegisterScene("Builder", [this](engine::Scene& scene) {
      // The scene owns the builder; this pointer is good only while that scene is loaded.
      builder_ = LessonBuilder::Build(scene)->GetComponent<LessonBuilder>();
    });
    ASSERT_TRUE(engine_.LoadSceneNow("Builder"));
  }
  void TearDown() override {
    // An unset HOME is put back as unset, not as an empty string.
    if (oldHome_)
      setenv("HOME", oldHome_->c_str(), 1);
    else
      unsetenv("HOME");
    unsetenv("XDG_CONFIG_HOME");
    engine::Input::Reset();
    GameFlowTest::TearDown();
  }

  LessonBuilder* builder_ = nullptr;
  std::optional<std::string> oldHome_;
};

TEST_F(LessonBuilderTest, LevelsAddedInOrderWithTheirSwitchesAreSavedAsALessonThatReadsBack) {
  builder_->Add(9);
  builder_->Add(1);
  builder_->Add(9);    // already in: left out
  builder_->Add(999);  // no such level
  builder_->Add(14);
  // The rows are now 9, 1 and 14. The count is asserted because the lines below index into them.
  ASSERT_EQ(builder_->Draft().levels.size(), 3u);
  // Level 1 starts as the level has it: snowfall and ocean melt shown, no surface melt.
  ASSERT_TRUE(builder_->Draft().levels[1].controls);
  EXPECT_TRUE(builder_->Draft().levels[1].controls->snowfall);
  EXPECT_FALSE(builder_->Draft().levels[1].controls->surfaceMelt);
  EXPECT_FALSE(builder_->Draft().levels[2].controls) << "a quiz has no sliders to choose";
  // The arguments are row, switch and state. Row 1 is level 1 here, and becomes row 0 once level 9
  // is removed below.
  builder_->Switch(1, 1, false);  // no ocean melt slider
  builder_->Switch(1, 3, true);   // labels on
  builder_->Switch(2, 0, true);   // a quiz takes no switch
  builder_->Remove(0);
  builder_->Remove(7);  // no such row

  // Nothing saved without a title; the refusal names the field.
  EXPECT_FALSE(builder_->Save());
  EXPECT_NE(builder_->status->text().find("$.title: must not be empty"), std::string::npos)
      << builder_->status->text();
  builder_->SetText(LessonBuilder::Field::TITLE, "Shelves 5B");
  builder_->SetText(LessonBuilder::Field::FOLDER, "usb");
  builder_->SetText(LessonBuilder::Field::CLASS_CODE, "5B");
  EXPECT_FALSE(builder_->Save());
  EXPECT_NE(builder_->status->text().find("$.results.folder: expected an absolute folder"),
            std::string::npos)
      << builder_->status->text();
  const std::filesystem::path file =
      folder_ / "home" / "Documents" / "Glacium" / "lessons" / "shelves-5b.json";
  // Neither refused save may leave a file behind.
  EXPECT_FALSE(std::filesystem::exists(file));

  // Typed on the keys while the page shows: the focused field takes them.
  builder_->gameObject().SetActive(true);
  builder_->Focus(LessonBuilder::Field::FOLDER);
  builder_->SetText(LessonBuilder::Field::FOLDER, "");
  // Each key gets a frame down and a frame up, so that the four count as separate presses. Letters
  // go by their capital key names but are typed small, which makes the folder "/mnt", an absolute
  // path that the earlier check accepts.
  for (const char* key : {"/", "M", "N", "T"}) {
    engine::Input::BeginFrame();
    engine::Input::KeyDown(key);
    engine_.RunFrame(0.02);
    engine::Input::BeginFrame();
    engine::Input::KeyUp(key);
    engine_.RunFrame(0.02);
  }
  ASSERT_TRUE(builder_->Save()) << builder_->status->text();
  EXPECT_EQ(builder_->status->text(), Locale::Format("lesson.saved", file.string()));
  LessonFile::Result read = LessonFile::Read(file.string(), builder_->catalogue);
  ASSERT_TRUE(read.lesson) << read.error;
  EXPECT_EQ(read.lesson->title, "Shelves 5B");
  ASSERT_EQ(read.lesson->levels.size(), 2u);
  EXPECT_EQ(read.lesson->levels[0].level, 1);
  EXPECT_EQ(read.lesson->levels[1].level, 14);
  ASSERT_TRUE(read.lesson->levels[0].controls);
  EXPECT_TRUE(read.lesson->levels[0].controls->snowfall);
  // Turned off by Switch(1, 1, false), while snowfall above was never touched and keeps the
  // level's own setting.
  EXPECT_FALSE(read.lesson->levels[0].controls->oceanMelt);
  EXPECT_EQ(read.lesson->levels[0].labels, true);
  ASSERT_TRUE(read.lesson->results);
  EXPECT_EQ(read.lesson->results->folder, "/mnt");
  EXPECT_EQ(read.lesson->results->classCode, "5B");
}

}  // namespace
}  // namespace glacium
