/*
 * Pins down how SettingsStore keeps typed values in memory, saves them as JSON and copes with
 * files it cannot fully use. Constructing a store reads its file, so the tests make a second store
 * on the same path to see what really reached the disk. Construction also has side effects: it can
 * set a damaged file aside and remove stale temporaries. The fixture gives a test its own folder
 * and gathers the error lines logged meanwhile, so tests can check how many problems were reported
 * as well as which values survived.
 */
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Binary mode and no parsing, so damaged content can be compared byte for byte.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces what the file held. The stream is a temporary that closes at the end of the statement,
// so the text is on file before a store opens it. The parent folder must exist.
void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    // Tests may share the temporary directory. The process id keeps parallel runs apart, since an
    // unseeded rand gives the same numbers in each process.
    folder_ = fs::path(testing::TempDir()) /
              fmt::format("settings-{0}-{1}-{2}", info->name(), ::getpid(), std::rand());
    fs::create_directories(folder_);
    file_ = folder_ / "settings.json";
    // Installed before a test makes its first store, because reading the file in the constructor
    // can already log errors.
    Log::SetListener([this](Log::Level level, const std::string& line) {
      if (level == Log::Level::ERROR) errors_.push_back(line);
    });
  }
  void TearDown() override {
    // The listener captures this fixture, so it must be gone before the fixture is destroyed.
    Log::SetListener({});
    std::error_code ignored;
    fs::permissions(folder_, fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }

  fs::path folder_;
  fs::path file_;
  // Error lines in the order logged. Tests that loop over several cases clear it between rounds to
  // count afresh.
  std::vector<std::string> errors_;
};

TEST_F(SettingsStoreTest, IntsAndFloatsSurviveASaveAndAFreshRead) {
  const std::int32_t ints[] = {0, -1, 7, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()};
  // The hard cases are 0.1, which has no exact binary form, 3.4e38 near the top of the range, and
  // 1e-45, which rounds to the smallest subnormal. They are compared for equality below, so no
  // digit may be lost in the text.
  const float floats[] = {1.0f, 0.1f, -2.5f, 3.4e38f, 1e-45f, 0.0f};
  {
    SettingsStore store(file_);
    for (std::int32_t i : ints) store.SetInt(fmt::format("int{0}", i), i);
    for (float f : floats) store.SetFloat(fmt::format("float{0}", f), f);
    store.SetInt("Stars", 4);
    store.SetFloat("Volume", 1.0f);
    ASSERT_TRUE(store.Save());
  }
  SettingsStore reread(file_);
  // The default 99 is not among the saved values, so a lost key cannot pass for a good one.
  for (std::int32_t i : ints) EXPECT_EQ(reread.GetInt(fmt::format("int{0}", i), 99), i);
  for (float f : floats) EXPECT_EQ(reread.GetFloat(fmt::format("float{0}", f), 99.0f), f);

  // Other tools read the file, so its layout is part of the contract.
  nlohmann::json document = nlohmann::json::parse(ReadText(file_));
  EXPECT_EQ(document["version"], 1);
  EXPECT_EQ(document["int"]["Stars"], 4);
  // The type needs its own check: a file holding 1 instead of 1.0 would still pass the comparison
  // with 1.0 below, but would read back as an integer.
  EXPECT_TRUE(document["float"]["Volume"].is_number_float());
  EXPECT_EQ(document["float"]["Volume"], 1.0);
  // 0.1f merely widened to double would print as 0.10000000149011612, so the shortest text that
  // gives the float back must be written.
  EXPECT_EQ(document["float"]["float0.1"].dump(), "0.1");
  EXPECT_FALSE(fs::exists(folder_ / "settings.json.tmp"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, WritesStayInMemoryUntilSaved) {
  SettingsStore store(file_);
  store.SetInt("Points", 10);
  EXPECT_EQ(store.GetInt("Points"), 10);
  // A separate store sees just what is on disk, and nothing has been saved yet.
  EXPECT_FALSE(SettingsStore(file_).HasKey("Points"));
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(SettingsStoreTest, AKeyHoldsOneTypeAndTheOtherTypeReadsAsTheDefault) {
  SettingsStore store(file_);
  EXPECT_EQ(store.TypeOf("Volume"), SettingsStore::Type::NONE);
  EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(store.GetInt("Volume", 3), 3);

  store.SetInt("Volume", 1);
  EXPECT_EQ(store.TypeOf("Volume"), SettingsStore::Type::INT);
  // The int 1 is not converted to 1.0f; a type mismatch gives the caller's default, just like a
  // missing key.
  EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.5f);
  EXPECT_EQ(store.GetInt("Volume", 3), 1);

  store.SetFloat("Volume", 0.25f);  // a write replaces the type too
  EXPECT_EQ(store.TypeOf("Volume"), SettingsStore::Type::FLOAT);
  EXPECT_EQ(store.GetInt("Volume", 3), 3);
  EXPECT_EQ(store.GetFloat("Volume", 0.5f), 0.25f);
}

// JSON has no notation for NaN or infinity. A refused write leaves the earlier value in place and
// logs one error, hence two for the two bad values.
TEST_F(SettingsStoreTest, NonFiniteFloatsAreRefused) {
  SettingsStore store(file_);
  store.SetFloat("Volume", 0.5f);
  for (float bad : {std::nanf(""), std::numeric_limits<float>::infinity()}) {
    store.SetFloat("Volume", bad);
    EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
  }
  EXPECT_EQ(errors_.size(), 2u);
}

TEST_F(SettingsStoreTest, HasKeyDeleteKeyAndDeleteAll) {
  SettingsStore store(file_);
  store.SetInt("Stars", 3);
  // Its name begins with the key deleted below, so it shows that deletion matches whole names.
  store.SetInt("Stars1", 2);
  store.SetFloat("Volume", 1.0f);
  EXPECT_TRUE(store.HasKey("Stars"));
  EXPECT_TRUE(store.HasKey("Volume"));
  EXPECT_FALSE(store.HasKey("stars"));  // keys are case-sensitive

  store.DeleteKey("Stars");
  // Deleting an unknown key is harmless.
  store.DeleteKey("NeverThere");
  EXPECT_FALSE(store.HasKey("Stars"));
  EXPECT_EQ(store.GetInt("Stars", -1), -1);
  EXPECT_TRUE(store.HasKey("Stars1"));
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(SettingsStore(file_).HasKey("Stars"));

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("Stars1"));
  EXPECT_FALSE(store.HasKey("Volume"));
  // Deletions reach the file through Save, as writes do.
  ASSERT_TRUE(store.Save());
  EXPECT_FALSE(SettingsStore(file_).HasKey("Volume"));
}

TEST_F(SettingsStoreTest, AMissingFileIsAnEmptyStoreWithoutError) {
  // The parent folder is missing too. This is the normal state at a first start, so it must not be
  // logged as an error.
  SettingsStore store(folder_ / "nowhere" / "settings.json");
  EXPECT_FALSE(store.HasKey("Stars"));
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SettingsStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  const std::string damaged[] = {
      "",                                                  // empty: a write torn by someone else
      "{\"version\":1,\"int\":{\"Stars\":3",               // cut short
      "not json at all",                                   //
      "[1, 2, 3]",                                         // JSON, but no settings file
      "{\"int\":{\"Stars\":3}}",                           // no version
      "{\"version\":2,\"int\":{\"Stars\":3}}",             // a newer game's file
      "{\"version\":\"1\",\"int\":{\"Stars\":3}}",         // version of the wrong type
      "{\"version\":1,\"int\":[3],\"float\":{}}",          // a section of the wrong type
      "{\"version\":1,\"int\":{},\"float\":\"Volume\"}",   //
      "{\"version\":1,\"int\":{\"Points\":1e400}}",        // beyond any number type
      "{\"version\":1,\"float\":{\"Volume\":-1e400}}",     //
      "{\"version\":1,\"int\":{\"Stars\":\"\xff\xfe\"}}",  // not UTF-8
      "{\"version\":1e400}",                               //
      "{\"version\":1,\"int\":{\"Stars\":3}, \"x\":" + std::string(5000, '[') +
          std::string(5000, ']') + "}",  // nested far too deep
  };
  // The rounds share one folder, so setting a file aside must also replace the .corrupt copy left
  // by the round before.
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    errors_.clear();
    WriteText(file_, text);

    SettingsStore store(file_);
    EXPECT_FALSE(store.HasKey("Stars"));
    // However the file is broken, the user gets a single line, and it names the file.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(file_.string()), std::string::npos) << errors_[0];
    EXPECT_EQ(ReadText(folder_ / "settings.json.corrupt"), text);
    EXPECT_FALSE(fs::exists(file_));

    // Saving afterwards writes a fresh file and leaves the damaged one alone.
    store.SetInt("Stars", 1);
    ASSERT_TRUE(store.Save());
    // Reading the fresh file must not disturb the copy set aside, which is checked next.
    EXPECT_EQ(SettingsStore(file_).GetInt("Stars"), 1);
    EXPECT_EQ(ReadText(folder_ / "settings.json.corrupt"), text);
  }
}

TEST_F(SettingsStoreTest, BadEntriesAreSkippedOneLineEachAndGoodOnesKept) {
  // 4294967296 is 2^32 and would wrap to 0 in 32 bits; -2147483649 is one below the minimum and
  // would wrap to 2147483647. 1e300 fits a double but not a float, so it costs one entry, whereas
  // the 1e400 of the damaged files costs the whole file.
  WriteText(file_, R"({"version":1,
    "int":{"Stars":3,"TooBig":4294967296,"TooSmall":-2147483649,"Half":1.5,"Text":"7","Flag":true},
    "float":{"Volume":0.5,"Whole":2,"Stars":1.0,"Mute":false,"Nothing":null,"Huge":1e300}})");
  SettingsStore store(file_);

  EXPECT_EQ(store.GetInt("Stars"), 3);
  EXPECT_EQ(store.GetFloat("Volume"), 0.5f);
  EXPECT_EQ(store.GetFloat("Whole"), 2.0f);  // a whole number is a fine float
  // With the same key in both sections, the int entry wins and the float one is dropped.
  EXPECT_EQ(store.TypeOf("Stars"), SettingsStore::Type::INT);
  const char* skipped[] = {"TooBig", "TooSmall", "Half", "Text", "Flag", "Mute", "Nothing", "Huge"};
  for (const char* key : skipped) EXPECT_FALSE(store.HasKey(key)) << key;

  // One line per skipped entry (the float "Stars" clashes with the int one), each naming it.
  ASSERT_EQ(errors_.size(), std::size(skipped) + 1);
  for (const char* key : skipped) {
    int lines = 0;
    for (const std::string& line : errors_) {
      // The quotes are part of the search, so a key is not found inside a longer word.
      if (line.find(fmt::format("\"{0}\"", key)) != std::string::npos) ++lines;
    }
    EXPECT_EQ(lines, 1) << key;
  }
  EXPECT_NE(errors_[0].find(file_.string()), std::string::npos);
  // Bad entries alone do not make the file a damaged one; it stays where it is.
  EXPECT_FALSE(fs::exists(folder_ / "settings.json.corrupt"));
}

TEST_F(SettingsStoreTest, TextsSurviveASaveAndOnlyAStoreWithTextsWritesTheirSection) {
  SettingsStore store(file_);
  store.SetInt("Stars", 2);
  ASSERT_TRUE(store.Save());
  // Without texts the section is left out altogether rather than written empty.
  EXPECT_EQ(ReadText(file_).find("\"string\""), std::string::npos) << ReadText(file_);

  store.SetString("Player5B", "Søren \"Snowy\"");
  // One byte over the limit: the text is refused whole, not shortened, and logged once.
  store.SetString("TooLong", std::string(SettingsStore::MAX_STRING_BYTES + 1, 'a'));
  EXPECT_FALSE(store.HasKey("TooLong"));
  ASSERT_EQ(errors_.size(), 1u);
  ASSERT_TRUE(store.Save());
  SettingsStore read(file_);
  EXPECT_EQ(read.TypeOf("Player5B"), SettingsStore::Type::STRING);
  // The name holds a non-ASCII letter and quotes that JSON must escape, and both have to come back
  // unchanged.
  EXPECT_EQ(read.GetString("Player5B"), "Søren \"Snowy\"");
  EXPECT_EQ(read.GetInt("Player5B", -1), -1);
  EXPECT_EQ(read.GetString("Stars", "none"), "none");
  std::string problem;
  EXPECT_TRUE(SettingsStore::ReadStrictly(file_, problem)) << problem;
}

TEST_F(SettingsStoreTest, ABadTextIsSkippedOrRefusedNamingItsKey) {
  const std::string longText(SettingsStore::MAX_STRING_BYTES + 1, 'a');
  WriteText(file_, R"({"version":1,"int":{"Stars":3},
    "string":{"Name":"Ada","Number":5,"Long":")" +
                       longText + R"(","Stars":"three"}})");
  SettingsStore store(file_);
  EXPECT_EQ(store.GetString("Name"), "Ada");
  EXPECT_EQ(store.GetInt("Stars"), 3);
  EXPECT_FALSE(store.HasKey("Number"));
  EXPECT_FALSE(store.HasKey("Long"));
  // One line each for the number, the overlong text and "Stars", which the int section already
  // holds.
  EXPECT_EQ(errors_.size(), 3u);
  std::string problem;
  // The same file that the constructor accepts with gaps is refused here, with the reason in
  // problem.
  EXPECT_FALSE(SettingsStore::ReadStrictly(file_, problem));
  // Searching backwards from position 0 can match just at the start, so this tests for a prefix.
  // "Number" stands before "Long" in the file, but the keys are visited in sorted order.
  EXPECT_EQ(problem.rfind("string.Long: ", 0), 0u) << problem;  // keys in order, "Long" first
  // A section of the wrong type condemns the whole file, unlike a bad entry inside a section.
  WriteText(file_, R"({"version":1,"string":[]})");
  SettingsStore aside(file_);
  EXPECT_TRUE(fs::exists(folder_ / "settings.json.corrupt"));
}

TEST_F(SettingsStoreTest, ASaveCutOffBeforeTheRenameLeavesTheOldFile) {
  // What a crash between writing the temporary file and renaming it leaves behind: the old file
  // and a temporary one, complete or torn.
  const std::string leftovers[] = {
      R"({"version":1,"int":{"Stars":9},"float":{}})",
      R"({"version":1,"int":{"Sta)",
  };
  // The first leftover is valid and says 9, so reading 5 below proves that a temporary is not
  // taken for the settings, even a complete one.
  for (const std::string& leftover : leftovers) {
    SCOPED_TRACE(leftover);
    SettingsStore old(file_);
    old.SetInt("Stars", 5);
    ASSERT_TRUE(old.Save());
    // Planted after the first store has saved, so that the next store is the one to meet it.
    WriteText(folder_ / "settings.json.tmp", leftover);

    SettingsStore store(file_);
    EXPECT_EQ(store.GetInt("Stars"), 5);
    EXPECT_TRUE(errors_.empty());

    store.SetInt("Stars", 6);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(file_).GetInt("Stars"), 6);
    EXPECT_FALSE(fs::exists(folder_ / "settings.json.tmp"));
  }
}

TEST_F(SettingsStoreTest, TemporariesOfCutOffSavesAreRemovedAtStart) {
  SettingsStore old(file_);
  old.SetInt("Stars", 5);
  ASSERT_TRUE(old.Save());
  // The last name has no dot after "tmp": what counts is the prefix, not the form of the suffix.
  for (const char* name : {"settings.json.tmp", "settings.json.tmp.4711", "settings.json.tmpAbc"})
    WriteText(folder_ / name, R"({"version":1,"int":{"Sta)");
  WriteText(folder_ / "other.json.tmp", "not ours");

  SettingsStore store(file_);
  EXPECT_EQ(store.GetInt("Stars"), 5);
  EXPECT_TRUE(errors_.empty());
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder_))
    left.push_back(entry.path().filename().string());
  // Directory entries come in no particular order. Comparing the full list also shows that no
  // .corrupt copy was made.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"other.json.tmp", "settings.json"}));
}

TEST_F(SettingsStoreTest, ASaveThatCannotBeWrittenReturnsFalseAndKeepsTheOldFile) {
  WriteText(folder_ / "plain-file", "x");
  fs::create_directories(folder_ / "a-folder");
  std::vector<fs::path> unwritable = {
      folder_ / "plain-file" / "settings.json",  // a file where a folder must be
      folder_ / "plain-file" / "deeper" / "settings.json",
      folder_ / "a-folder",  // a folder where the file must be
  };
  if (::geteuid() != 0) {  // root writes through permission bits
    fs::create_directories(folder_ / "read-only");
    // Written before the permissions are taken away, as it could not be created afterwards.
    WriteText(folder_ / "read-only" / "settings.json", R"({"version":1,"int":{"Stars":2}})");
    // Read and search rights let a store load the old file, but no temporary can be created beside
    // it.
    fs::permissions(folder_ / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    unwritable.push_back(folder_ / "read-only" / "settings.json");
  }
  for (const fs::path& path : unwritable) {
    SCOPED_TRACE(path.string());
    SettingsStore store(path);
    errors_.clear();  // reading a folder in place of the file is an error of its own
    store.SetInt("Stars", 3);
    EXPECT_FALSE(store.Save());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(path.string()), std::string::npos) << errors_[0];
    // The path is copied because += changes its operand. A temporary could well be created beside
    // "a-folder", so a save that fails afterwards has to clear it away.
    EXPECT_FALSE(fs::exists(fs::path(path) += ".tmp"));
    // The read-only file holds 2, and the other paths have no settings to read, so 3 could come
    // from the failed save alone.
    EXPECT_NE(SettingsStore(path).GetInt("Stars"), 3);  // whatever was there is still there
  }
  EXPECT_EQ(ReadText(folder_ / "plain-file"), "x");
  EXPECT_TRUE(fs::is_directory(folder_ / "a-folder"));
}

TEST_F(SettingsStoreTest, SaveMakesMissingFoldersForTheUserOnly) {
  fs::path file = folder_ / "data" / "glacium" / "settings.json";
  SettingsStore store(file);
  store.SetInt("Stars", 1);
  ASSERT_TRUE(store.Save());
  for (const fs::path& made : {folder_ / "data", folder_ / "data" / "glacium"}) {
    // A usual umask would leave new folders readable by others, so the store must set the mode
    // itself. The mask drops special bits such as setgid, which a folder can inherit from its
    // parent.
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  }
  EXPECT_EQ(SettingsStore(file).GetInt("Stars"), 1);
}

// The environment belongs to the whole process, so both variables are saved first and put back at
// the end.
TEST(SettingsStoreDefaultPath, FollowsXdgDataHomeThenHome) {
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // The value is copied because the pointer from getenv may not outlive the setenv calls below.
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  // Tells unset from empty, a difference the cases below rely on.
  auto restore = [](const char* name, const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  };
  std::optional<std::string> xdg = saved("XDG_DATA_HOME");
  std::optional<std::string> home = saved("HOME");

  struct Case {
    const char* xdg;  // null: unset
    const char* home;
    const char* expected;
  } cases[] = {
      {"/xdg/data", "/home/penguin", "/xdg/data/glacium/settings.json"},
      {nullptr, "/home/penguin", "/home/penguin/.local/share/glacium/settings.json"},
      {"", "/home/penguin", "/home/penguin/.local/share/glacium/settings.json"},
      {"relative/data", "/home/penguin", "/home/penguin/.local/share/glacium/settings.json"},
  };
  for (const Case& c : cases) {
    restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
    restore("HOME", std::string(c.home));
    // EXPECT rather than ASSERT: a failing case must not return before the variables are restored.
    EXPECT_EQ(SettingsStore::DefaultPath(), fs::path(c.expected)) << (c.xdg ? c.xdg : "unset");
  }
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

}  // namespace
}  // namespace engine
