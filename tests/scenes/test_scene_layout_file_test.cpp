/*
 * Tests the reader of the level scene's layout file from three sides: the shipped file must fit
 * the shipped levels, fields left out must keep their defaults, and bad content must be refused
 * with a helpful error. Read returns either a layout or an error text, so each test looks at
 * layout first. The last two tests write their JSON to a temporary file, as Read takes a path.
 */
#include "scenes/test_scene_layout_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "play/level_file.h"
#include "scenes/scene_content.h"
#include "scenes/test_scene.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;

TEST(TestSceneLayoutFile, TheShippedLayoutHasABackgroundForEveryLevel) {
  TestSceneLayoutFile::Result read =
      TestSceneLayoutFile::Read(SceneContent::Path(TestScene::LAYOUT_FILE));
  ASSERT_TRUE(read.layout) << read.error;
  // Refers into read, which therefore has to stay alive for the whole test.
  const TestSceneLayout& layout = *read.layout;
  EXPECT_LT(layout.bottomLeftPosition.x, layout.bottomRightPosition.x);
  EXPECT_FALSE(layout.parallaxLayers.empty());
  for (const auto& entry : fs::directory_iterator(SceneContent::Path("levels"))) {
    // The game reads only the .json files of the folder; notes may sit beside them.
    if (entry.path().extension() != ".json") continue;
    LevelFile::Result level = LevelFile::Read(entry.path().string());
    ASSERT_TRUE(level.level) << level.error;
    // Quizzes and the mini-game are played in scenes of their own.
    if (level.level->isQuiz || level.level->isDuckDrop) continue;
    // A level names its background by key, so adding a level with a new backgroundTemplate also
    // needs an entry in the layout file.
    EXPECT_TRUE(layout.backgrounds.count(level.level->backgroundTemplate))
        << entry.path() << " names " << level.level->backgroundTemplate;
  }
}

TEST(TestSceneLayoutFile, AFieldLeftOutKeepsItsDefault) {
  std::string path = ::testing::TempDir() + "layout_partial.json";
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before Read opens the file.
  std::ofstream(path) << R"({"camera":{"orthographicSize":9}})";
  TestSceneLayoutFile::Result read = TestSceneLayoutFile::Read(path);
  ASSERT_TRUE(read.layout) << read.error;
  EXPECT_EQ(read.layout->orthographicSize, 9.0f);
  EXPECT_EQ(read.layout->bedrockColor, engine::Color::White());
  EXPECT_TRUE(read.layout->backgrounds.empty());
  fs::remove(path);
}

TEST(TestSceneLayoutFile, BadContentNamesTheFieldAndTheProblem) {
  // The expected text need only occur somewhere in the error, so some cases give just the field's
  // path. Indexes count from 0: "red" is the third colour value and is reported as [2]. Limits
  // also apply to values combined: a size of 400 and 100 pixels per unit are each under their own
  // maximum of 500 and 200, but together make 40000 pixels and are refused.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {R"({"camera":{"bottomLeftPosition":[0,1]}})",
       "$.camera.bottomLeftPosition: expected an array of 3 numbers"},
      {R"({"bedrockColor":[1,0,"red",1]})", "$.bedrockColor[2]: expected a number"},
      {R"({"camera":{"orthographicSize":0}})", "$.camera.orthographicSize"},
      {R"({"parallaxLayers":{"name":"Clouds"}})", "$.parallaxLayers: expected an array"},
      {R"({"parallaxLayers":[{"name":"Clouds"},7]})", "$.parallaxLayers[1]: expected an object"},
      {R"({"backgrounds":{"AntarcticBackground":[{"speedX":"fast"}]}})",
       "$.backgrounds.AntarcticBackground[0].speedX"},
      {R"({"sea":[]})", "$.sea: expected an object"},
      {R"({"sea":{"colour":[1,1,1,1]}})",
       R"($.sea.colour: unknown key "colour" (did you mean "color"?))"},
      {R"({"camrea":{}})", R"($.camrea: unknown key "camrea" (did you mean "camera"?))"},
      // A picture is rasterised at size x pixels per unit: a huge one is refused, not allocated.
      {R"({"sky":{"size":[1e30,1]}})", "$.sky.size[0]: 1e+30 is above the maximum 500"},
      {R"({"sky":{"size":[400,10],"pixelsPerUnit":100}})",
       "$.sky.size: the picture would be 40000 pixels across"},
      {R"({"sky":{"pixelsPerUnit":1e9}})", "$.sky.pixelsPerUnit: 1000000000 is above the maximum 200"},
      {R"({"sky":{"position":[0,1e38,0]}})", "$.sky.position[1]: 1e+38 is above the maximum"},
  };
  std::string path = ::testing::TempDir() + "layout_bad.json";
  for (const Case& c : cases) {
    // Opening the stream empties the file, so each case replaces the text of the one before.
    std::ofstream(path) << c.text;
    TestSceneLayoutFile::Result read = TestSceneLayoutFile::Read(path);
    EXPECT_FALSE(read.layout) << c.text;
    // The error has to name the file as well as the field, so that a reader knows which file to
    // open.
    EXPECT_NE(read.error.find(path), std::string::npos) << read.error;
    EXPECT_NE(read.error.find(c.expected), std::string::npos) << c.text << "\n" << read.error;
  }
  fs::remove(path);
}

}  // namespace
}  // namespace glacium
