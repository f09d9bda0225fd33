// What the level's result card tells beyond the points: what the ice did since play began, the
// points the next star needs, the levels the result opened, and the level it goes on to.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "play/game_feedback_ui.h"
#include "records/line_file.h"
#include "records/results_recorder.h"
#include "tests/play/game_flow_fixture.h"

namespace glacium {
namespace {

using State = GameManager::GameState;

// The id also forms the text key of the name: Listed(4, 1) is called "level.4.name", which the
// card shows as "The Deep Trough". An id used here needs such an entry wherever a test compares
// the shown name.
Level Listed(int id, int starsRequired) {
  Level level;
  level.id = id;
  level.name = "level." + std::to_string(id) + ".name";
  level.starsRequired = starsRequired;
  return level;
}

// The centre is derived from the walls, so the two cannot disagree: walls at 2 and 4 give 3.
IceBlock Block(float west, float east, float thickness, bool grounded) {
  IceBlock block;
  block.westWall = west;
  block.eastWall = east;
  block.center = (west + east) * 0.5f;
  block.thickness = thickness;
  block.grounded = grounded;
  return block;
}

/// A level scene's manager, idle driver and result card, with the levels 1, 3, 4 and 5 in map
/// order (4 needs a star, 5 three); level 3 is played, with the thresholds 10, 20 and 30.
class ResultCardTest : public GameFlowTest {
 protected:
  void SetUp() override {
    GameFlowTest::SetUp();
    engine_.RegisterScene("TestScene", [](engine::Scene& scene) {
      scene.CreateGameObject("GameManager")->AddComponent<GameManager>();
    });
    manager_ = MakeManager();
    driver_ = Object("GlaciumSystem")->AddComponent<GlaciumSystem>();
    manager_->glaciumSystem = driver_;
    feedback_ = Object("Result Card")->AddComponent<GameFeedbackUI>();
    feedback_->gameOverGroup = Object("Panel")->AddComponent<engine::CanvasGroup>();
    feedback_->gameOverGroup->SetInteractable(false);
    feedback_->gameOverTextRecap = Label("Recap");
    feedback_->gameOverTextGoal = Label("Science Goal");
    feedback_->gameOverTextNextStar = Label("Next Star");
    feedback_->gameOverTextOpened = Label("Opened");
    feedback_->nextLevelButton = Object("Next Level Button");
    feedback_->levelSequence =
        LevelSequence({Listed(1, 0), Listed(3, 0), Listed(4, 1), Listed(5, 3)});
  }

  static engine::GameObject* Object(const std::string& name) {
    return engine::SceneManager::GetActiveScene().CreateGameObject(name);
  }
  static engine::Text* Label(const std::string& name) {
    return Object(name)->AddComponent<engine::Text>();
  }
  /// Plays level 3 to its end with `score`.
  void PlayTo(std::int32_t score) {
    // The score has to be in place before the state changes: the tests read the card right after
    // this call, without running a frame, so the change to GAMEOVER is what fills it in.
    manager_->SetLevelDetails(IceLevel(3));
    manager_->ScoreSystem().SetCurrentScore(score);
    manager_->SetCurrentState(State::GAMEOVER);
  }

  GameManager* manager_ = nullptr;
  GlaciumSystem* driver_ = nullptr;
  GameFeedbackUI* feedback_ = nullptr;
};

TEST_F(ResultCardTest, TheCardTellsTheNextStarTheLevelsOpenedAndWhetherThereIsANextLevel) {
  // With thresholds 10, 20 and 30, a score of 11 earns one star and lacks 9 points for the second,
  // and 19 lacks a single one, which also checks the singular "point". A score of 30 earns three
  // stars and so opens level 4, which needs one, and level 5, which needs three, listed in map
  // order. An empty `next` means that level 4 is still locked, and then the button must be hidden.
  struct Case {
    const char* name;
    bool teacherMode;
    std::int32_t starsEarnedBefore;
    std::int32_t score;
    std::optional<int> next;
    std::string opened;
    std::string nextStar;
  };
  const Case cases[] = {
      {"a first star opens the next level", false, 0, 11, 4, "New level open: The Deep Trough",
       "9 more points for the next star"},
      {"no star leaves the next level locked", false, 0, 5, std::nullopt, "",
       "5 more points for the next star"},
      {"one point short of the second star", false, 0, 19, 4, "New level open: The Deep Trough",
       "1 more point for the next star"},
      {"three stars open two levels at once", false, 0, 30, 4,
       "New level open: The Deep Trough\nNew level open: The Backward Slope", "All three stars!"},
      {"a replay that earns no new star opens nothing", false, 1, 11, 4, "",
       "9 more points for the next star"},
      {"teacher mode has every level open already", true, 0, 0, 4, "",
       "10 more points for the next star"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A preferences file for each case keeps the stars and the teacher mode of one case out of the
    // next.
    PrefsManager::Open(folder_ / (std::string(c.name) + ".json"));
    PrefsManager::SetTeacherMode(c.teacherMode);
    // Has to come before play: a level counts as opened only if the stars held until then did not
    // already open it. With one star from before, 11 points open nothing, though level 4 is still
    // the next level.
    PrefsManager::SetStarsForLevel(3, c.starsEarnedBefore);
    PlayTo(c.score);
    EXPECT_EQ(feedback_->gameOverTextOpened->text(), c.opened);
    EXPECT_EQ(feedback_->gameOverTextNextStar->text(), c.nextStar);
    EXPECT_EQ(feedback_->nextLevelButton->activeSelf(), c.next.has_value());
    // Fatal, because the id is read through the optional below.
    ASSERT_EQ(feedback_->NextLevel().has_value(), c.next.has_value());
    if (c.next) {
      EXPECT_EQ(feedback_->NextLevel()->id, *c.next);
    }
    EXPECT_EQ(feedback_->gameOverTextGoal->text(), "") << "the goal's line is left to the goal";
  }
}

TEST_F(ResultCardTest, InALessonThatRecordsTheEndIsAStatementAndLateResultsAreTold) {
  feedback_->gameOverTextNotSaved = Label("Not Saved");
  ResultsRecorder::SetQueueFile(folder_ / "data" / "results-queue.jsonl");
  const std::filesystem::path results = folder_ / "class";
  // The class folder does not exist yet, and recording must start all the same; the first result
  // then waits and the card says so.
  ASSERT_TRUE(ResultsRecorder::Start(results, "5b", "Mia"));
  PlayTo(25);
  EXPECT_EQ(feedback_->gameOverTextNotSaved->text(), Locale::Text("records.waiting"));
  // Once the folder is there, the next result must clear the notice and the waiting one must
  // arrive as well.
  std::filesystem::create_directories(results);
  engine_.RunFrame(1.5);
  PlayTo(25);
  EXPECT_EQ(feedback_->gameOverTextNotSaved->text(), "");
  std::vector<nlohmann::json> statements;
  // Lines are gathered from whatever files the folder holds, so the test does not depend on their
  // names or number.
  for (const auto& entry : std::filesystem::directory_iterator(results))
    for (const std::string& line : LineFile::Read(entry.path()).lines)
      statements.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(statements.size(), 2u) << "the one that waited and the second";
  const nlohmann::json& first = statements[0];
  EXPECT_EQ(first["object"]["id"], "urn:glacium:level:3");
  EXPECT_EQ(first["object"]["definition"]["type"],
            "http://adlnet.gov/expapi/activities/simulation");
  // The raw score counts stars, not points: 25 passes 10 and 20 but not 30, which makes 2. The
  // points themselves travel in the extension.
  EXPECT_EQ(first["result"]["score"]["raw"], 2);
  EXPECT_EQ(first["result"]["extensions"]["urn:glacium:extension:points"], 25);
  EXPECT_FALSE(first["result"].contains("success")) << "level 3 has no goal here";
  // No frame runs during either play, and the 1.5 seconds between them must not count towards the
  // second.
  EXPECT_EQ(first["result"]["duration"], "PT0S");
  EXPECT_EQ(statements[1]["result"]["duration"], "PT0S");
}

TEST_F(ResultCardTest, TheLastLevelOnTheMapHasNoNextLevel) {
  // Thirty points earn all three stars, so nothing is locked: there is no next level only because
  // level 3 ends the list.
  feedback_->levelSequence = LevelSequence({Listed(1, 0), Listed(3, 0)});
  PlayTo(30);
  EXPECT_FALSE(feedback_->NextLevel());
  EXPECT_FALSE(feedback_->nextLevelButton->activeSelf());
}

// The sheet as play began is the one the snapshot gave, not the empty one before the driver
// started; the card compares the end with it.
TEST_F(ResultCardTest, TheRecapComparesTheEndWithTheSheetAsPlayBegan) {
  auto snapshot = std::make_shared<GlaciumSnapshot>();
  snapshot->iceBlockArray = {Block(0, 2, 3, true), Block(2, 4, 2, true), Block(4, 6, 0.8f, false),
                             Block(6, 9, 0.5f, false)};
  Level level = IceLevel(3);
  level.snapshot = snapshot;
  manager_->SetLevelDetails(level);
  driver_->EndGlaciumSystem();  // the sheet changes only as the test says
  // Must run before the sheet is altered, so that the four blocks of the snapshot are what the
  // card compares the end with.
  engine_.RunFrame(0.02);
  // Above floatation on land: 3 x 2 + 2 x 2 = 10; thinning the second block to 1 leaves 8.
  driver_->iceBlocks[1].thickness = 1.0f;
  // Without the block from 6 to 9 the shelf ends at 6 instead of 9, the 3.0 km of the recap. The
  // last grounded block still ends at 4, so the grounding line has not moved.
  driver_->iceBlocks.pop_back();
  // Set directly and not through PlayTo, which would put a plain level 3 in place of the one with
  // the snapshot.
  manager_->SetCurrentState(State::GAMEOVER);
  EXPECT_EQ(feedback_->gameOverTextRecap->text(),
            "The ice shelf shrank by 3.0 km.\nThe grounding line stayed where it was.\n"
            "The sea rose by 1.8 m.");
}

// Enter presses a screen's default action; the screens' table of defaults drives the real card.
TEST_F(ResultCardTest, TheCardsDefaultIsTheNextLevelWhenThereIsOneElseTheMap) {
  feedback_->mapButton = Object("Map Button");
  auto* map = feedback_->mapButton->AddComponent<engine::Button>();
  auto* next = feedback_->nextLevelButton->AddComponent<engine::Button>();
  PlayTo(5);  // level 4 stays locked
  EXPECT_TRUE(map->defaultAction());
  EXPECT_FALSE(next->defaultAction());

  // The same card is used again, so the default has to be taken from the map button as well as
  // given to the other: two defaults at once would leave Enter ambiguous.
  PlayTo(11);  // a star: level 4 opens
  EXPECT_FALSE(map->defaultAction());
  EXPECT_TRUE(next->defaultAction());
}

}  // namespace
}  // namespace glacium
