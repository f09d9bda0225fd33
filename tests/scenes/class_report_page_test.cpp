// The teachers' class report page in the real main menu: it names the open lesson's folder and
// makes the report there.
#include "scenes/class_report_page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "records/results_recorder.h"
#include "scenes/build_order.h"
#include "scenes/main_menu_scene.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

// The base set-up comes first because the lines after it work on its engine and folder. The
// results queue is pointed into that folder, so plays recorded here stay with the test's own
// files.
class ClassReportPageTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    RegisterScenes(engine_);
    ResultsRecorder::SetQueueFile(folder_ / "data" / "results-queue.jsonl");
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(0.02);
  }
  engine::GameObject* Find(const std::string& name) { return engine_.activeScene().Find(name); }
  // Calls the button directly, without pointer or keys, then runs two frames so that the next
  // lookup sees what the click changed. A missing button fails the test but leaves only this
  // helper: the calling test goes on.
  void Click(const std::string& name) {
    engine::GameObject* object = Find(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<engine::Button>()->Click();
    Frames(2);
  }
  // The named object must already be in the active scene, so open the page before asking for its
  // texts.
  std::string Shown(const std::string& name) {
    return Find(name)->GetComponent<engine::Text>()->text();
  }
};

TEST_F(ClassReportPageTest, ThePageNamesTheLessonsFolderAndMakesTheReportThere) {
  const std::filesystem::path results = folder_ / "class";
  std::filesystem::create_directories(results);
  // Recording has to be started before a play is reported, as the play is filed under this class
  // and pupil.
  ASSERT_TRUE(ResultsRecorder::Start(results, "5b", "Mia"));
  Statement::LevelPlay play;
  play.levelId = 1;
  play.stars = 2;
  ResultsRecorder::LevelPlayed(play);
  ASSERT_TRUE(engine_.LoadSceneNow(MainMenuScene::NAME));
  Frames(3);
  Click("For Teachers");
  Click("Class Report");
  engine::GameObject* page = Find("Class Report Page");
  ASSERT_NE(page, nullptr) << "the page did not open";
  EXPECT_EQ(Shown("Class Report Folder"), Locale::Format("records.reportFolder", results.string()));
  Click("Make Class Report");
  EXPECT_EQ(Shown("Class Report Status"),
            Locale::Format("records.written", (results / "class-report.html").string()));
  // The status names the HTML report; the table is read from its neighbour in the same folder. The
  // first line is the header and is only skipped. getline cuts at the line feed alone, so the row
  // keeps its carriage return.
  std::ifstream csv(results / "class-report.csv");
  std::string header, row;
  std::getline(csv, header);
  std::getline(csv, row);
  EXPECT_EQ(row, "5b,Mia,1,2,0,0,0,0\r");
  Click("Class Report Close");
  EXPECT_FALSE(page->activeSelf());
}

TEST_F(ClassReportPageTest, AFolderThatIsNotThereIsSaidOnThePage) {
  // Start accepts a folder that was never created, so the problem first shows when the report is
  // made.
  ASSERT_TRUE(ResultsRecorder::Start(folder_ / "stick-pulled", "5b", "Mia"));
  ASSERT_TRUE(engine_.LoadSceneNow(MainMenuScene::NAME));
  Frames(3);
  Click("For Teachers");
  Click("Class Report");
  Click("Make Class Report");
  EXPECT_EQ(
      Shown("Class Report Status"),
      Locale::Format("records.failed", (folder_ / "stick-pulled").string() + ": no such folder"));
}

}  // namespace
}  // namespace glacium
