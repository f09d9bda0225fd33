/*
 * Checks the typed settings kept by PrefsManager against the store in memory and the file on disk.
 * PrefsManager is static and holds one open store, so a test opens its own file first and then
 * reads and writes through the static methods. Comparing that store with a second one built from
 * the same file shows which writes are saved at once and which wait for a later save. Other tests
 * put odd values in the file and check that reading gives a default, reports it once in the log
 * and leaves the stored value alone.
 */
#include "progress/prefs_manager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace glacium {
namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

// Gives each test a folder of its own and gathers the log's errors, so a test can check both that
// a problem was reported and that nothing else was.
class PrefsManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test's name, the process id and a random number keep tests that run at the same time in
    // separate folders.
    folder_ = fs::path(testing::TempDir()) /
              fmt::format("prefs-{0}-{1}-{2}", info->name(), ::getpid(), std::rand());
    fs::create_directories(folder_);
    file_ = folder_ / "settings.json";
    // Captures this fixture by pointer, so TearDown has to replace the listener before the fixture
    // goes away.
    engine::Log::SetListener([this](engine::Log::Level level, const std::string& line) {
      if (level == engine::Log::Level::ERROR) errors_.push_back(line);
    });
  }
  void TearDown() override {
    engine::Log::SetListener({});
    std::error_code ignored;
    // Also removes files that a test put beside the settings; the error code keeps a failure here
    // from throwing.
    fs::remove_all(folder_, ignored);
  }

  // Replaces the file's whole text and opens it. The stream is a temporary that closes at the end
  // of its statement, so the text is on disk before Open reads it.
  void OpenWith(const std::string& text) {
    std::ofstream(file_) << text;
    PrefsManager::Open(file_);
  }
  // What a fresh run of the game would find on disk.
  SettingsStore OnDisk() const { return SettingsStore(file_); }

  fs::path folder_;
  fs::path file_;
  std::vector<std::string> errors_;
};

// One key with its default. The read is a function, so it runs inside the loop, just before the
// store is asked what that read left behind.
struct DefaultCase {
  const char* key;
  std::function<std::int32_t()> read;
  std::int32_t stored;
};

// A getter that finds no key puts the default into the store in memory, with the right type, but
// does not touch the disk.
TEST_F(PrefsManagerTest, FirstReadsWriteTheDefaultsWithoutSaving) {
  PrefsManager::Open(file_);
  EXPECT_EQ(PrefsManager::Volume(), 1.0f);
  EXPECT_EQ(PrefsManager::Store().TypeOf("Volume"), SettingsStore::Type::FLOAT);
  EXPECT_EQ(PrefsManager::Store().GetFloat("Volume"), 1.0f);

  // Keys for a level or an animal are a name followed by the number, sign included: level 7 gives
  // "Stars7", level -3 gives "Stars-3". Switches are stored as 0 or 1.
  const DefaultCase cases[] = {
      {"PlayMusic", [] { return PrefsManager::PlayMusic() ? 1 : 0; }, 1},
      {"Stars", [] { return PrefsManager::Stars(); }, 0},
      {"Stars7", [] { return PrefsManager::GetStarsForLevel(7); }, 0},
      {"Stars-3", [] { return PrefsManager::GetStarsForLevel(-3); }, 0},
      {"Points", [] { return PrefsManager::Points(); }, 0},
      {"Points12", [] { return PrefsManager::GetPointsForLevel(12); }, 0},
      {"DuckDropHighScore", [] { return PrefsManager::DuckDropHighScore(); }, 0},
      {"Penguin0", [] { return PrefsManager::IsPenguinPurchased(0) ? 1 : 0; }, 0},
      {"currentPenguin", [] { return PrefsManager::CurrentlySelectedPenguin(); }, 0},
      {"Seal-1", [] { return PrefsManager::IsSealPurchased(-1) ? 1 : 0; }, 0},
      {"currentSeal", [] { return PrefsManager::CurrentlySelectedSeal(); }, 0},
      {"teacherMode", [] { return PrefsManager::TeacherMode() ? 1 : 0; }, 0},
  };
  for (const DefaultCase& c : cases) {
    EXPECT_EQ(c.read(), c.stored) << c.key;
    EXPECT_EQ(PrefsManager::Store().TypeOf(c.key), SettingsStore::Type::INT) << c.key;
    // The fallback of -99 is no case's default, so a key the getter failed to write cannot pass as
    // one holding 0.
    EXPECT_EQ(PrefsManager::Store().GetInt(c.key, -99), c.stored) << c.key;
  }
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_TRUE(errors_.empty());
}

// No Save is called here; every value below must have reached the disk through its setter alone.
TEST_F(PrefsManagerTest, SettersSaveAtOnce) {
  PrefsManager::Open(file_);
  PrefsManager::SetPlayMusic(false);
  PrefsManager::SetStars(4);
  PrefsManager::AddStars(2);
  PrefsManager::SetPoints(100);
  PrefsManager::AddPoints(-30);
  PrefsManager::SetDuckDropHighScore(17);
  PrefsManager::SetPenguinPurchased(2, true);
  PrefsManager::SetSealPurchased(-5, true);
  PrefsManager::SetPenguinPurchased(3, false);
  PrefsManager::SetCurrentlySelectedSeal(6);
  PrefsManager::SetTeacherMode(true);

  SettingsStore disk = OnDisk();
  // The expected value is 0, which is also what a lookup might give for a missing key, so the
  // fallback is -1. The same holds for Penguin3 below.
  EXPECT_EQ(disk.GetInt("PlayMusic", -1), 0);
  // AddStars works on the stored total: 4 + 2 = 6. Points take a negative amount the same way, 100
  // - 30 = 70.
  EXPECT_EQ(disk.GetInt("Stars"), 6);
  EXPECT_EQ(disk.GetInt("Points"), 70);
  EXPECT_EQ(disk.GetInt("DuckDropHighScore"), 17);
  EXPECT_EQ(disk.GetInt("Penguin2"), 1);
  EXPECT_EQ(disk.GetInt("Seal-5"), 1);
  EXPECT_EQ(disk.GetInt("Penguin3", -1), 0);
  EXPECT_EQ(disk.GetInt("currentSeal"), 6);
  EXPECT_EQ(disk.GetInt("teacherMode"), 1);
}

// Unlike the setters above, SetVolume changes only the store in memory: the getter sees 0.25 at
// once, the disk only after Save.
TEST_F(PrefsManagerTest, TheVolumeWaitsForASave) {
  PrefsManager::Open(file_);
  PrefsManager::SetVolume(0.25f);
  EXPECT_EQ(PrefsManager::Volume(), 0.25f);
  EXPECT_FALSE(OnDisk().HasKey("Volume"));
  EXPECT_TRUE(PrefsManager::Save());
  EXPECT_EQ(OnDisk().GetFloat("Volume"), 0.25f);
}

TEST_F(PrefsManagerTest, AFailedSaveIsKnownUntilASaveWorks) {
  // Root may write anywhere, so the settings' folder is a plain file instead.
  std::ofstream(folder_ / "plain") << "not a folder\n";
  // The path runs through a plain file, so neither the folder nor the settings file can be
  // created, whoever runs the test.
  const fs::path unwritable = folder_ / "plain" / "settings.json";
  PrefsManager::Open(unwritable);
  EXPECT_FALSE(PrefsManager::SaveFailed()) << "nothing was saved yet";
  // This setter changes both the level's best and the running total, yet the single error below
  // shows one attempt to save.
  PrefsManager::SetPointsForLevel(1, 40);
  EXPECT_TRUE(PrefsManager::SaveFailed());
  ASSERT_EQ(errors_.size(), 1u);
  // A search from the end limited to position 0 is a prefix test. The reason after the colon is
  // left open.
  EXPECT_EQ(errors_[0].rfind("Cannot save settings to " + unwritable.string() + ": ", 0), 0u)
      << errors_[0];

  // Made writable again, the next save stores everything, the failed result too.
  fs::remove(folder_ / "plain");
  // Saving writes the whole store, so storing the music switch also brings the 40 points from the
  // failed save to the disk.
  PrefsManager::SetPlayMusic(false);
  EXPECT_FALSE(PrefsManager::SaveFailed());
  EXPECT_EQ(SettingsStore(unwritable).GetInt("Points1"), 40);

  PrefsManager::Open(file_);
  EXPECT_FALSE(PrefsManager::SaveFailed()) << "a newly opened store has not failed";
}

// Sums that would pass the largest 32-bit value stop there instead of wrapping round to a negative
// total, which would then read as out of range. 2147483640 + 44 is 37 too many and gives
// 2147483647.
TEST_F(PrefsManagerTest, RunningTotalsStopAtTheEndsOfTheIntRange) {
  constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* what;
    // Only the inner part of the section: the loop puts the braces and the version around it.
    std::string stored;  // the int section of the file
    std::function<void()> add;
    const char* key;
    std::int32_t total;
  } cases[] = {
      {"a level's points", R"("Points": 2147483640)",
       [] { PrefsManager::SetPointsForLevel(1, 44); }, "Points", MAX},
      {"added points", R"("Points": 2147483640)", [] { PrefsManager::AddPoints(MAX); }, "Points",
       MAX},
      {"a level's stars", R"("Stars": 2147483646)", [] { PrefsManager::SetStarsForLevel(2, 3); },
       "Stars", MAX},
      // A stored best below the range reads as none, so the level adds its whole three.
      {"a best far below", R"("Stars": 5, "Stars2": -2147483648)",
       [] { PrefsManager::SetStarsForLevel(2, 3); }, "Stars", 8},
      {"added stars", R"("Stars": 2147483647)", [] { PrefsManager::AddStars(1); }, "Stars", MAX},
  };
  for (const Case& c : cases) {
    // Each case opens a file of its own, so a total reached by one case does not carry into the
    // next.
    OpenWith(R"({"version": 1, "int": {)" + c.stored + "}}");
    c.add();
    // Checked on disk, so the stopped total is known to be saved as well as computed.
    EXPECT_EQ(OnDisk().GetInt(c.key), c.total) << c.what;
  }
}

// The penguin and the seal differ on purpose in this check: choosing a penguin changes memory
// only, choosing a seal saves at once.
TEST_F(PrefsManagerTest, TheSelectedPenguinWaitsForTheNextSave) {
  PrefsManager::Open(file_);
  PrefsManager::SetCurrentlySelectedPenguin(4);
  EXPECT_EQ(PrefsManager::CurrentlySelectedPenguin(), 4);
  EXPECT_FALSE(OnDisk().HasKey("currentPenguin"));

  // The seal's save writes everything in the store, so the waiting penguin goes to disk with it.
  PrefsManager::SetCurrentlySelectedSeal(2);
  EXPECT_EQ(OnDisk().GetInt("currentPenguin"), 4);
  EXPECT_EQ(OnDisk().GetInt("currentSeal"), 2);
}

// A new best adds the difference to the total, not the whole result. From 5, one star on level 3
// gives 6, and two stars then add 2 - 1 and give 7.
TEST_F(PrefsManagerTest, BestStarsRaiseTheTotalByTheImprovementOnly) {
  PrefsManager::Open(file_);
  PrefsManager::SetStars(5);
  PrefsManager::SetStarsForLevel(3, 1);
  PrefsManager::SetStarsForLevel(3, 2);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(3), 2);
  EXPECT_EQ(PrefsManager::Stars(), 7);
  EXPECT_EQ(OnDisk().GetInt("Stars3"), 2);
  EXPECT_EQ(OnDisk().GetInt("Stars"), 7);

  // No improvement writes nothing and saves nothing, not even what others left unsaved.
  PrefsManager::SetCurrentlySelectedPenguin(9);
  PrefsManager::SetStarsForLevel(3, 1);
  PrefsManager::SetStarsForLevel(3, 2);
  EXPECT_EQ(PrefsManager::GetStarsForLevel(3), 2);
  EXPECT_EQ(PrefsManager::Stars(), 7);
  EXPECT_FALSE(OnDisk().HasKey("currentPenguin"));

  // A negative level number has a key and a best of its own. It had no stars yet, so all three
  // count: 7 + 3 = 10.
  PrefsManager::SetStarsForLevel(-4, 3);
  EXPECT_EQ(OnDisk().GetInt("Stars-4"), 3);
  EXPECT_EQ(OnDisk().GetInt("Stars"), 10);
}

// Points differ from stars: the total grows by the full result of each game, even one below the
// best. 50 and 40 leave a best of 50 and a total of 90; 60 then raises them to 60 and 150.
TEST_F(PrefsManagerTest, BestPointsKeepTheBestWhileTheTotalTakesEveryGame) {
  PrefsManager::Open(file_);
  PrefsManager::SetPointsForLevel(4, 50);
  PrefsManager::SetPointsForLevel(4, 40);
  EXPECT_EQ(OnDisk().GetInt("Points4"), 50);
  EXPECT_EQ(OnDisk().GetInt("Points"), 90);
  PrefsManager::SetPointsForLevel(4, 60);
  EXPECT_EQ(OnDisk().GetInt("Points4"), 60);
  EXPECT_EQ(OnDisk().GetInt("Points"), 150);
}

// A file saved before goals existed holds no goal keys: it loads with every goal not met, and
// meeting one keeps the rest of the file.
TEST_F(PrefsManagerTest, AGoalOnceMetStaysMetAndAnOldFileReadsAsNotMet) {
  // Stars and points for level 1 but no "Goal1", so a missing goal has to read as not met without
  // an error.
  OpenWith(R"({"version":1,"int":{"Stars":4,"Stars1":3,"Points1":90},"float":{}})");
  EXPECT_FALSE(PrefsManager::GoalMetInLevel(1));
  EXPECT_TRUE(errors_.empty()) << testing::PrintToString(errors_);
  PrefsManager::SetGoalMetInLevel(1);
  EXPECT_TRUE(PrefsManager::GoalMetInLevel(1));
  // A goal is stored per level; meeting it in level 1 says nothing about level 2.
  EXPECT_FALSE(PrefsManager::GoalMetInLevel(2));
  EXPECT_EQ(OnDisk().GetInt("Goal1"), 1);
  EXPECT_EQ(OnDisk().GetInt("Stars1"), 3);
  EXPECT_EQ(OnDisk().GetInt("Points1"), 90);
}

// Only what the game itself writes is believed; a hand-edited or foreign value reads as the
// default with one line naming the key, the value and the default, and stays on disk.
TEST_F(PrefsManagerTest, AStoredIntTheGameNeverWritesReadsAsTheDefaultAndIsReportedOnce) {
  // One stored int, the getter that reads it, and what must come back. Getters that return a bool
  // are converted to 0 or 1 by the function type.
  struct Case {
    const char* key;
    std::int32_t stored;
    std::function<std::int32_t()> read;
    std::int32_t expected;
    const char* line;  // empty: in range, no line
  };
  // The rows with an empty line lie on the edge of what is allowed: 3 stars is the most for a
  // level, negative levels included, and the largest int is still a valid number of points. The
  // default need not be 0: PlayMusic falls back to 1 and TextSize to 100.
  const Case cases[] = {
      {"TextSize", 99, [] { return PrefsManager::TextSize(); }, 100,
       "TextSize holds 99, not 100, 125 or 150; reading 100"},
      {"ReduceMotion", 7, [] { return PrefsManager::ReduceMotion(); }, 0,
       "ReduceMotion holds 7, not 0 or 1; reading 0"},
      {"HighContrast", 2, [] { return PrefsManager::HighContrast(); }, 0,
       "HighContrast holds 2, not 0 or 1; reading 0"},
      {"AllLevelsOpen", 3, [] { return PrefsManager::AllLevelsOpen(); }, 0,
       "AllLevelsOpen holds 3, not 0 or 1; reading 0"},
      {"teacherMode", -1, [] { return PrefsManager::TeacherMode(); }, 0,
       "teacherMode holds -1, not 0 or 1; reading 0"},
      {"PlayMusic", 2, [] { return PrefsManager::PlayMusic(); }, 1,
       "PlayMusic holds 2, not 0 or 1; reading 1"},
      {"Penguin1", -1, [] { return PrefsManager::IsPenguinPurchased(1); }, 0,
       "Penguin1 holds -1, not 0 or 1; reading 0"},
      {"Seal2", 5, [] { return PrefsManager::IsSealPurchased(2); }, 0,
       "Seal2 holds 5, not 0 or 1; reading 0"},
      {"Stars", -4, [] { return PrefsManager::Stars(); }, 0,
       "Stars holds -4, not 0 or more; reading 0"},
      {"Stars3", 4, [] { return PrefsManager::GetStarsForLevel(3); }, 0,
       "Stars3 holds 4, not 0 to 3; reading 0"},
      {"Stars-2", 3, [] { return PrefsManager::GetStarsForLevel(-2); }, 3, ""},
      {"Points", -1, [] { return PrefsManager::Points(); }, 0,
       "Points holds -1, not 0 or more; reading 0"},
      {"Points7", -30, [] { return PrefsManager::GetPointsForLevel(7); }, 0,
       "Points7 holds -30, not 0 or more; reading 0"},
      {"Points7", 2147483647, [] { return PrefsManager::GetPointsForLevel(7); }, 2147483647, ""},
      {"DuckDropHighScore", -8, [] { return PrefsManager::DuckDropHighScore(); }, 0,
       "DuckDropHighScore holds -8, not 0 or more; reading 0"},
      {"currentSeal", -1, [] { return PrefsManager::CurrentlySelectedSeal(); }, 0,
       "currentSeal holds -1, not 0 or more; reading 0"},
      {"currentPenguin", 3, [] { return PrefsManager::CurrentlySelectedPenguin(); }, 3, ""},
      {"Goal5", 2, [] { return std::int32_t(PrefsManager::GoalMetInLevel(5)); }, 0,
       "Goal5 holds 2, not 0 or 1; reading 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The listener gathers errors over the whole test, so the list is emptied to count those of
    // this case alone.
    errors_.clear();
    // In the format string a doubled brace stands for one brace. The first case becomes
    // {"version":1,"int":{"TextSize":99},"float":{}}.
    OpenWith(fmt::format(R"({{"version":1,"int":{{"{0}":{1}}},"float":{{}}}})", c.key, c.stored));
    EXPECT_EQ(c.read(), c.expected);
    // The second read must give the same answer without adding a second line, which the count
    // below checks.
    EXPECT_EQ(c.read(), c.expected);
    // Reads the store directly, past the range check, to see that the odd value was not
    // overwritten by the default.
    EXPECT_EQ(PrefsManager::Store().GetInt(c.key), c.stored) << "reading changed the value";
    if (*c.line == '\0') {
      EXPECT_TRUE(errors_.empty()) << testing::PrintToString(errors_);
      continue;
    }
    ASSERT_EQ(errors_.size(), 1u) << testing::PrintToString(errors_);
    EXPECT_EQ(errors_[0], std::string("PREFS MANAGER: ") + c.line);
  }

  // The one stored float with a range.
  for (auto [stored, read] :
       {std::pair{0.25f, 0.25f}, std::pair{7.0f, 1.0f}, std::pair{-0.5f, 1.0f}}) {
    errors_.clear();
    OpenWith(fmt::format(R"({{"version":1,"int":{{}},"float":{{"Volume":{0}}}}})", stored));
    EXPECT_EQ(PrefsManager::Volume(), read) << stored;
    EXPECT_EQ(PrefsManager::Volume(), read) << stored;
    // Only 0.25 comes back as it was stored; 7 and -0.5 both read as 1 and give one line each.
    // These fractions are exact in binary, so comparing floats for equality works.
    EXPECT_EQ(errors_.size(), stored == read ? 0u : 1u) << testing::PrintToString(errors_);
  }
  // The list was emptied on each pass, so what is left comes from the last value, -0.5.
  EXPECT_EQ(errors_,
            std::vector<std::string>{"PREFS MANAGER: Volume holds -0.5, not 0 to 1; reading 1"});
}

// A key in the wrong section is not converted. PlayMusic stored as the float 0.0 reads as its
// default, true, and not as off.
TEST_F(PrefsManagerTest, AKeyOfTheWrongTypeReadsAsTheDefaultAndIsReportedOnce) {
  OpenWith(R"({"version":1,"int":{"Volume":3},"float":{"Stars":2.5,"PlayMusic":0.0}})");
  for (int read = 0; read < 3; ++read) {
    EXPECT_EQ(PrefsManager::Volume(), 1.0f);
    EXPECT_EQ(PrefsManager::Stars(), 0);
    EXPECT_TRUE(PrefsManager::PlayMusic());
  }
  // Nine reads give three lines, one for each key, in the order in which the keys were first read.
  ASSERT_EQ(errors_.size(), 3u) << testing::PrintToString(errors_);
  EXPECT_NE(errors_[0].find("Volume"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[1].find("Stars"), std::string::npos) << errors_[1];
  EXPECT_NE(errors_[2].find("PlayMusic"), std::string::npos) << errors_[2];

  // Reading leaves the stored value alone; the next write replaces it with the right type.
  EXPECT_EQ(PrefsManager::Store().GetFloat("Stars"), 2.5f);
  // The addition starts from the value as read, 0, and not from the stored 2.5, so the total
  // becomes 1.
  PrefsManager::AddStars(1);
  EXPECT_EQ(OnDisk().TypeOf("Stars"), SettingsStore::Type::INT);
  EXPECT_EQ(OnDisk().GetInt("Stars"), 1);
  // Only the written key changes type. The save keeps Volume as the misplaced int it was.
  EXPECT_EQ(OnDisk().GetInt("Volume"), 3);
  EXPECT_EQ(errors_.size(), 3u);
}

// The text size is one of three; anything else, stored by hand or by an older game, reads as
// 100 and is left on disk until a choice replaces it.
TEST_F(PrefsManagerTest, TheTextSizeIsOneOfThreeAndReduceMotionIsStored) {
  PrefsManager::Open(file_);
  EXPECT_EQ(PrefsManager::TextSize(), 100);
  EXPECT_EQ(PrefsManager::Store().GetInt("TextSize"), 100);
  EXPECT_FALSE(PrefsManager::ReduceMotion());
  EXPECT_EQ(PrefsManager::Store().GetInt("ReduceMotion", -1), 0);
  EXPECT_FALSE(fs::exists(file_));

  // The first number is stored, the second is what must be read. A value between two sizes is not
  // rounded to the nearest: 120 gives 100, not 125.
  const std::pair<int, int> stored[] = {{100, 100}, {125, 125}, {150, 150}, {0, 100},
                                        {120, 100}, {200, 100}, {-150, 100}};
  for (auto [value, read] : stored) {
    OpenWith(fmt::format(R"({{"version":1,"int":{{"TextSize":{0}}},"float":{{}}}})", value));
    EXPECT_EQ(PrefsManager::TextSize(), read) << value;
    EXPECT_EQ(PrefsManager::Store().GetInt("TextSize"), value) << "reading changed the file";
  }
  EXPECT_EQ(errors_.size(), 4u) << "one line for each value out of the three";
  errors_.clear();

  PrefsManager::SetTextSize(125);
  EXPECT_EQ(OnDisk().GetInt("TextSize"), 125);
  // The setter applies the same rule as the getter, so 130 is saved as 100 and no odd size reaches
  // the disk. No error is logged for it, as the empty list at the end shows.
  PrefsManager::SetTextSize(130);
  EXPECT_EQ(OnDisk().GetInt("TextSize"), 100);
  PrefsManager::SetReduceMotion(true);
  EXPECT_EQ(OnDisk().GetInt("ReduceMotion"), 1);
  EXPECT_TRUE(PrefsManager::ReduceMotion());
  EXPECT_FALSE(PrefsManager::HighContrast());
  PrefsManager::SetHighContrast(true);
  EXPECT_EQ(OnDisk().GetInt("HighContrast"), 1);
  EXPECT_TRUE(PrefsManager::HighContrast());
  EXPECT_TRUE(errors_.empty());
}

// The switch has a key of its own and is written without a Save, both when set and when cleared.
TEST_F(PrefsManagerTest, EveryLevelOpenForTheClassIsStoredAtOnceAndOffUntilSet) {
  PrefsManager::Open(file_);
  EXPECT_FALSE(PrefsManager::AllLevelsOpen());
  PrefsManager::SetAllLevelsOpen(true);
  EXPECT_EQ(OnDisk().GetInt("AllLevelsOpen"), 1) << "a class's switch survives a closed game";
  EXPECT_FALSE(PrefsManager::TeacherMode()) << "it is not teacher mode";
  PrefsManager::SetAllLevelsOpen(false);
  EXPECT_EQ(OnDisk().GetInt("AllLevelsOpen"), 0);
}

// A name has 1 to 24 characters. The accepted ones use letters, accented ones too, digits and
// single spaces inside the name; a space at either end, a hyphen, a line break or a symbol refuses
// it. One literal is split in two because a hex escape would otherwise take the following "b" as
// another digit.
TEST_F(PrefsManagerTest, APlayerNameIsStoredPerClassAtOnceAndOnlyWhenItIsAName) {
  struct Case {
    std::string name;
    bool taken;
  } cases[] = {
      {"Ada", true},
      {"Søren 2", true},
      {"Élodie Ñúñez", true},
      {std::string(24, 'z'), true},
      {"Ada\xC3", false},  // a lone lead byte is no letter
      {std::string(25, 'z'), false},
      {"", false},
      {" Ada", false},
      {"Ada ", false},
      {"Ada-Lou", false},
      {"Ada\nLou", false},
      {"a\xC3\x97"
       "b",
       false},  // the multiplication sign is no letter
      {"\xE2\x9C\x93", false},
  };
  for (const Case& c : cases) EXPECT_EQ(PrefsManager::IsPlayerName(c.name), c.taken) << c.name;
  // Accented letters count as one each: 24 of them fit.
  std::string accented;
  // In UTF-8 this letter takes two bytes, so 24 of them are 48 bytes; the limit counts characters.
  for (int i = 0; i < 24; ++i) accented += "å";
  EXPECT_TRUE(PrefsManager::IsPlayerName(accented));

  PrefsManager::Open(file_);
  EXPECT_EQ(PrefsManager::PlayerName("5B"), "");
  EXPECT_TRUE(PrefsManager::SetPlayerName("5B", "Søren"));
  // A refused name returns false and creates no key, so the class still reads as having no name.
  EXPECT_FALSE(PrefsManager::SetPlayerName("7A", "x/../y"));
  EXPECT_EQ(OnDisk().GetString("Player5B"), "Søren") << "kept for the next lesson of the class";
  EXPECT_FALSE(OnDisk().HasKey("Player7A"));
  EXPECT_EQ(PrefsManager::PlayerName("7A"), "");
  // A name written by hand that is none reads as no name, and an import refuses it.
  OpenWith(R"({"version":1,"string":{"Player5B":"<script>"}})");
  EXPECT_EQ(PrefsManager::PlayerName("5B"), "");
  // The same stored text is judged in two ways: the getter hides it behind an empty name, while
  // this check returns a message that names the key.
  EXPECT_EQ(PrefsManager::StoredValueProblem(OnDisk()), "Player5B: the game stores no such text");
  // Changes the file without opening it in PrefsManager; OnDisk builds a new store from the file
  // each time, so it sees the new text. This name would be a valid one, but the key is not known.
  std::ofstream(file_) << R"({"version":1,"string":{"Nickname":"Ada"}})";
  EXPECT_EQ(PrefsManager::StoredValueProblem(OnDisk()), "Nickname: the game stores no such text");
}

// The first letter fills the higher byte: 'd' is 0x64 and 'e' is 0x65, so "de" is stored as
// 0x6465, or 25701.
TEST_F(PrefsManagerTest, TheLanguageIsStoredAsItsTwoLettersPackedIntoAnInt) {
  OpenWith(R"({"version":1,"int":{},"float":{}})");
  EXPECT_EQ(PrefsManager::Language(), std::nullopt);
  EXPECT_FALSE(PrefsManager::Store().HasKey("Language"));  // no choice is not a choice of English

  PrefsManager::SetLanguage("de");
  EXPECT_EQ(OnDisk().GetInt("Language"), 0x6465);
  // Opening the file again makes the next read come from disk and not from the store that was just
  // written.
  PrefsManager::Open(file_);
  EXPECT_EQ(PrefsManager::Language(), "de");

  // Too long, too short, upper case and empty: each gives one error and leaves the earlier choice
  // in place.
  for (const char* refused : {"deu", "D", "DE", ""}) PrefsManager::SetLanguage(refused);
  EXPECT_EQ(errors_.size(), 4u);
  EXPECT_EQ(OnDisk().GetInt("Language"), 0x6465);
}

// A bad value differs from a missing one: with no key there is no language at all, while a value
// that cannot be unpacked into two lower-case letters gives "en".
TEST_F(PrefsManagerTest, AStoredLanguageThatIsNoCodeReadsAsEnglishReportedOnce) {
  const struct {
    const char* file;
    // Text the error must contain: the odd number, or the key where the value has the wrong type.
    // The last case holds the right number for "de" but as a float, and it is still not accepted.
    const char* shows;
  } cases[] = {
      {R"({"version":1,"int":{"Language":7},"float":{}})", "7"},
      {R"({"version":1,"int":{"Language":17477},"float":{}})", "17477"},      // "DE"
      {R"({"version":1,"int":{"Language":6579573},"float":{}})", "6579573"},  // "deu"
      {R"({"version":1,"int":{"Language":-1},"float":{}})", "-1"},
      {R"({"version":1,"int":{},"float":{"Language":25701.0}})", "Language"},
  };
  for (const auto& c : cases) {
    errors_.clear();
    OpenWith(c.file);
    EXPECT_EQ(PrefsManager::Language(), "en") << c.file;
    EXPECT_EQ(PrefsManager::Language(), "en") << c.file;
    ASSERT_EQ(errors_.size(), 1u) << c.file << testing::PrintToString(errors_);
    EXPECT_NE(errors_[0].find(c.shows), std::string::npos) << errors_[0];
  }
}

}  // namespace
}  // namespace glacium
