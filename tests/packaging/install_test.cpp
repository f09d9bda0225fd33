// The install as a teacher makes it: into a prefix that is then moved, checked by the desktop's
// own validators, and the Debian package made from the same rules.
#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/child_process.h"

namespace {

namespace fs = std::filesystem;
using engine::testing_support::OnPath;

// The build passes this id in as a macro. The desktop entry, the metainfo file, the icons and the
// window class are all looked up by it below, so a name that differs in one of those places fails
// a test.
constexpr const char* APP_ID = GLACIUM_APP_ID;

/// `word` in single quotes for the shell.
std::string Quoted(const std::string& word) {
  // Inside single quotes the shell gives no character a special meaning, but a single quote ends
  // them. Each one in the word therefore closes the string, adds an escaped quote and opens it
  // again: it's becomes 'it'\''s'.
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

/// What a command writes to standard output (its errors are dropped).
std::string Output(const std::string& command) {
  // The redirection is appended to the text, so in a chain such as "cd / && program" it applies to
  // the last command. Closing through pclose also waits for the child; its exit status is dropped,
  // so tests that need the status use Run instead.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"),
                                             pclose);
  std::string text;
  // The character is kept in an int so that EOF stays distinct from the byte 0xFF. If popen
  // failed, the pipe is null and the result is an empty string.
  for (int c; pipe && (c = std::fgetc(pipe.get())) != EOF;) text += char(c);
  return text;
}

// Binary mode keeps the bytes as they are, which the PNG and program checks need. A file that
// cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The process id keeps parallel runs apart. Ids are reused in time, so a folder left behind by an
// earlier run is emptied first.
fs::path FreshFolder(const std::string& name) {
  fs::path folder = fs::path(testing::TempDir()) / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

/// One install of the build tree, stripped, into a prefix that is then moved elsewhere.
class InstalledGame : public testing::Test {
 protected:
  // Runs once for the whole suite, so the tests share one install and must leave the prefix as
  // they find it; their settings and log files go beside it in folder_. After the move the first
  // prefix no longer exists, so a path to it that was stored at install time would lead nowhere.
  static void SetUpTestSuite() {
    folder_ = FreshFolder("installed-game");
    fs::path first = folder_ / "first-prefix";
    installStatus_ = engine::testing_support::Run(
        {GLACIUM_CMAKE, "--install", GLACIUM_BUILD_DIR, "--prefix", first.string(), "--strip"});
    prefix_ = folder_ / "moved" / "prefix";
    // Just the parent is created: rename needs it to exist, while the target itself is to come
    // from the move.
    fs::create_directories(prefix_.parent_path());
    // This overload of rename throws on failure, so it is skipped when there may be nothing to
    // move. SetUp then fails each test with the real cause.
    if (installStatus_ == 0) fs::rename(first, prefix_);
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  void SetUp() override { ASSERT_EQ(installStatus_, 0) << "cmake --install failed"; }

  static inline fs::path folder_;
  static inline fs::path prefix_;
  // Starts at a value that is not success, so SetUp also fails when the install was never run.
  static inline int installStatus_ = -1;
};

TEST_F(InstalledGame, PutsTheProgramItsDataAndTheDesktopFilesInTheirPlaces) {
  std::vector<std::string> expected = {
      "bin/glacium",
      "share/glacium/assets/fonts/DejaVuSans.ttf",
      "share/glacium/assets/art/penguin_classic.svg",
      "share/glacium/assets/audio/menu_music.wav",
      "share/glacium/assets/anim/rider.json",
      "share/glacium/content/levels/1-first-shelf.json",
      "share/glacium/content/scenes/menus.json",
      std::string("share/applications/") + APP_ID + ".desktop",
      std::string("share/metainfo/") + APP_ID + ".metainfo.xml",
      std::string("share/icons/hicolor/scalable/apps/") + APP_ID + ".svg",
      "share/doc/glacium/LICENSE",
      "share/doc/glacium/LICENSE-DejaVu.txt",
  };
  // Each size has its own folder: 16 gives share/icons/hicolor/16x16/apps/ followed by the id and
  // ".png".
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512})
    expected.push_back("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                       "/apps/" + APP_ID + ".png");
  for (const std::string& file : expected) EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;

  // Authors' notes and the scripts that made the sounds stay in the source tree.
  for (const auto& entry : fs::recursive_directory_iterator(prefix_ / "share/glacium")) {
    std::string name = entry.path().filename().string();
    EXPECT_NE(name, "README.md") << entry.path();
    EXPECT_NE(entry.path().extension(), ".py") << entry.path();
    // The iterator does not follow links to folders by default, so a linked folder turns up here
    // as an entry of its own and is caught like a linked file.
    EXPECT_FALSE(entry.is_symlink()) << entry.path() << " points back into the build";
  }
}

TEST_F(InstalledGame, TheIconsAreSquarePngsOfTheirSize) {
  for (int size : {16, 48, 512}) {
    std::string png = ReadAll(prefix_ / ("share/icons/hicolor/" + std::to_string(size) + "x" +
                                         std::to_string(size) + "/apps/" + APP_ID + ".png"));
    // A PNG opens with an 8-byte signature, then the header chunk: 4 bytes of length, 4 of type, 4
    // of width and 4 of height. Width is thus at byte 16 and height at byte 20, and stopping at
    // shorter files keeps the reads below in range.
    ASSERT_GT(png.size(), 24u) << size;
    EXPECT_EQ(png.substr(1, 3), "PNG") << size;
    // The casts matter because char may be signed, and a byte of 0x80 or more would spread its
    // sign over the higher bits. The size 512 is stored as 0, 0, 2, 0 and comes back as 2 << 8.
    auto BigEndian = [&](size_t at) {
      return (unsigned char)png[at] << 24 | (unsigned char)png[at + 1] << 16 |
             (unsigned char)png[at + 2] << 8 | (unsigned char)png[at + 3];
    };
    EXPECT_EQ(BigEndian(16), size) << "width";
    EXPECT_EQ(BigEndian(20), size) << "height";
  }
}

TEST_F(InstalledGame, TheMovedProgramPlaysALevelFromItsOwnDataWithNoBuildPathInside) {
  fs::path program = prefix_ / "bin/glacium";
  std::string binary = ReadAll(program);
  // Source file names may stay for the sanitizers' reports; the data folders may not.
  for (std::string folder :
       {std::string(GLACIUM_SOURCE_DIR) + "/assets", std::string(GLACIUM_SOURCE_DIR) + "/content",
        std::string(GLACIUM_BUILD_DIR)})
    EXPECT_EQ(binary.find(folder), std::string::npos) << folder;

  // From the root folder, so nothing is found relative to where the test runs.
  fs::path log = folder_ / "level.log";
  // The 70 seconds run past the 62 that a level's timer starts with, which is why the summary must
  // report game over. At 60 game frames a second they make 4200 frames, although pictures 0.05 s
  // apart would number just 1400.
  std::string line =
      Output("cd / && " + Quoted(program.string()) +
             " --headless --level 1 --seconds 70 --frame-dt 0.05 --size 320x180" + " --prefs " +
             Quoted((folder_ / "settings.json").string()) + " --log " + Quoted(log.string()));
  // With exceptions turned off, text that is not JSON gives a discarded value. The assertion after
  // it then fails and shows what the program printed.
  nlohmann::json summary = nlohmann::json::parse(line, nullptr, false);
  ASSERT_TRUE(summary.is_object()) << line;
  EXPECT_EQ(summary["scene"], "TestScene") << line;
  EXPECT_EQ(summary["gameState"], "GAMEOVER") << line;
  // Game frames of 1/60 s, whatever the frame time of the pictures.
  EXPECT_EQ(summary["frames"], 4200) << line;
  EXPECT_TRUE(summary["stars"].is_number()) << line;
  // A file of the game's data that cannot be read is logged with its path.
  std::string logged = ReadAll(log);
  EXPECT_EQ(logged.find(prefix_.string()), std::string::npos) << logged;
}

TEST_F(InstalledGame, TheVersionAndHelpAnswerAsUsersExpect) {
  std::string program = Quoted((prefix_ / "bin/glacium").string());
  // The version macro has to be a string literal, because it is joined to its neighbours at
  // compile time. Comparing the whole output also rules out extra lines.
  EXPECT_EQ(Output(program + " --version"), "glacium " GLACIUM_VERSION_TEXT "\n");
  std::string help = Output(program + " --help");
  for (const char* part : {"Usage: glacium [OPTIONS]", "--version", "--level", "settings.json"})
    EXPECT_NE(help.find(part), std::string::npos) << part << " in\n" << help;
  // Output drops the exit status, so the program is started again to check it: 0 for an answered
  // request and 2 for an option it does not know.
  EXPECT_EQ(engine::testing_support::Run({(prefix_ / "bin/glacium").string(), "--version"}), 0);
  EXPECT_EQ(engine::testing_support::Run({(prefix_ / "bin/glacium").string(), "--no-such-option"}),
            2);
}

TEST_F(InstalledGame, TheDesktopValidatorsAcceptTheInstalledFiles) {
  // A missing validator fails the test instead of skipping it, so a machine without the tools
  // cannot pass by accident.
  ASSERT_TRUE(OnPath("desktop-file-validate")) << "desktop-file-utils is not installed";
  ASSERT_TRUE(OnPath("appstreamcli")) << "appstream is not installed";
  fs::path desktop = prefix_ / "share/applications" / (std::string(APP_ID) + ".desktop");
  fs::path metainfo = prefix_ / "share/metainfo" / (std::string(APP_ID) + ".metainfo.xml");
  // The validator runs a second time for its messages, but the streamed part is evaluated only
  // when the expectation fails.
  EXPECT_EQ(engine::testing_support::Run({"desktop-file-validate", desktop.string()}), 0)
      << Output("desktop-file-validate " + Quoted(desktop.string()));
  // With --no-net the links in the metainfo are not fetched, so the result does not depend on a
  // connection.
  EXPECT_EQ(
      engine::testing_support::Run({"appstreamcli", "validate", "--no-net", metainfo.string()}), 0)
      << Output("appstreamcli validate --no-net " + Quoted(metainfo.string()));
}

TEST_F(InstalledGame, TheDesktopEntryAndMetainfoNameTheWindowClassAndSpeakFiveLanguages) {
  std::string desktop =
      ReadAll(prefix_ / "share/applications" / (std::string(APP_ID) + ".desktop"));
  std::string metainfo =
      ReadAll(prefix_ / "share/metainfo" / (std::string(APP_ID) + ".metainfo.xml"));
  // The line breaks on both sides make this match a whole line, so a longer class name that merely
  // starts with the id does not pass.
  EXPECT_NE(desktop.find(std::string("\nStartupWMClass=") + APP_ID + "\n"), std::string::npos)
      << desktop;
  EXPECT_NE(desktop.find("\nCategories=Game;Education;Science;KidsGame;\n"), std::string::npos)
      << desktop;
  // The four tagged languages are checked here; the fifth is that of the entries without a
  // language tag.
  for (std::string lang : {"de", "fr", "es", "da"}) {
    for (std::string key : {"GenericName", "Comment", "Keywords"})
      EXPECT_NE(desktop.find("\n" + key + "[" + lang + "]="), std::string::npos) << key << lang;
    EXPECT_NE(metainfo.find("<summary xml:lang=\"" + lang + "\">"), std::string::npos) << lang;
    EXPECT_NE(metainfo.find("<p xml:lang=\"" + lang + "\">"), std::string::npos) << lang;
  }
  EXPECT_EQ(metainfo.find("example.org"), std::string::npos) << "no placeholder links";
}

// What a dock reads to match a window to its desktop entry, from a real X window.
TEST_F(InstalledGame, TheWindowHasTheDesktopEntrysClassAndTheGamesIcon) {
  for (const char* tool : {"xvfb-run", "xdotool", "xprop"})
    ASSERT_TRUE(OnPath(tool)) << tool << " is not installed";
  // The game runs in the background with its output discarded, so xprop's lines are what Output
  // receives. The search waits for the window for up to 15 s, within the game's 20 s, and an empty
  // id skips xprop. The final wait lets the game end before the display is taken down.
  std::string script = Quoted((prefix_ / "bin/glacium").string()) +
                       " --seconds 20 --renderer software --prefs " +
                       Quoted((folder_ / "window-settings.json").string()) +
                       " >/dev/null 2>&1 & game=$!; "
                       "id=$(timeout 15 xdotool search --sync --classname " +
                       APP_ID +
                       " | head -n 1); "
                       "[ -n \"$id\" ] && xprop -id \"$id\" WM_CLASS _NET_WM_ICON | head -n 2; "
                       "kill $game; wait";
  // The script already holds quoted paths and is quoted once more as a single argument of sh -c,
  // so its inner quotes are escaped by Quoted. The -a option picks a free display number, so
  // another X server does not get in the way.
  std::string properties = Output("xvfb-run -a sh -c " + Quoted(script));
  // The property holds two strings, the instance name and the class name, and both must be the id.
  EXPECT_NE(
      properties.find(std::string("WM_CLASS(STRING) = \"") + APP_ID + "\", \"" + APP_ID + "\""),
      std::string::npos)
      << properties;
  // The script passes on two lines, the first being the class, so the size has to appear on the
  // line that opens the icon property.
  EXPECT_NE(properties.find("Icon (128 x 128)"), std::string::npos) << properties;
}

/// One Debian package made from the build tree, as `make package` makes it.
class DebianPackage : public testing::Test {
 protected:
  // The exit status of cpack is not kept. A failed run shows as a folder without a .deb, which
  // leaves deb_ empty for SetUp to report.
  static void SetUpTestSuite() {
    folder_ = FreshFolder("debian-package");
    engine::testing_support::Run({GLACIUM_CPACK, "--config",
                                  (fs::path(GLACIUM_BUILD_DIR) / "CPackConfig.cmake").string(),
                                  "-B", folder_.string()});
    for (const auto& entry : fs::directory_iterator(folder_))
      if (entry.path().extension() == ".deb") deb_ = entry.path();
  }
  static void TearDownTestSuite() { fs::remove_all(folder_); }

  void SetUp() override {
    ASSERT_TRUE(OnPath("dpkg-deb")) << "dpkg is not installed";
    ASSERT_FALSE(deb_.empty()) << "cpack made no .deb in " << folder_;
  }

  // Asked for one field, dpkg-deb prints its value without the name. Only trailing line breaks are
  // removed, so a description keeps its inner lines.
  static std::string Field(const char* name) {
    std::string value = Output("dpkg-deb -f " + Quoted(deb_.string()) + " " + name);
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  static inline fs::path folder_;
  static inline fs::path deb_;
};

TEST_F(DebianPackage, NamesItsVersionTheRuntimeLibrariesAndCarriesTheGameAndItsLicences) {
  EXPECT_EQ(Field("Package"), "glacium");
  EXPECT_EQ(Field("Version"), GLACIUM_VERSION_TEXT);
  EXPECT_EQ(Field("Section"), "education");
  // The names are searched as parts of the whole field, so version limits do not matter and
  // "libbox2d" also matches a package name with a library version behind it.
  std::string depends = Field("Depends");
  for (const char* library :
       {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libsdl2-ttf-2.0-0", "libsdl2-mixer-2.0-0",
        "libbox2d", "libc6", "libstdc++6", "fonts-dejavu-core", "libspeechd2", "speech-dispatcher",
        "speech-dispatcher-espeak-ng", "espeak-ng"})
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
  // A summary line and a real description under it.
  std::string description = Field("Description");
  EXPECT_GT(description.size(), 300u) << description;

  // The listing has one line per entry with the path at its end, so a path followed by a line
  // break is a complete name. A link adds an arrow and its target: three folders up from
  // share/glacium/assets/fonts is share, where Debian's fonts folder lies.
  std::string files = Output("dpkg-deb -c " + Quoted(deb_.string()));
  std::string app = std::string(APP_ID);
  // The vector's type is spelled out because the list mixes literals with std::string values, from
  // which no common element type could be deduced.
  for (const std::string& file : std::vector<std::string>{
           "./usr/bin/glacium", "./usr/share/glacium/content/levels/1-first-shelf.json",
           "./usr/share/doc/glacium/copyright", "./usr/share/doc/glacium/changelog.gz",
           "./usr/share/man/man6/glacium.6.gz", "./usr/share/applications/" + app + ".desktop",
           "./usr/share/metainfo/" + app + ".metainfo.xml",
           "./usr/share/icons/hicolor/256x256/apps/" + app + ".png"})
    EXPECT_NE(files.find(file + "\n"), std::string::npos) << file;
  // One copy of each font on the system: the package links to Debian's.
  for (std::string font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
    EXPECT_NE(files.find("./usr/share/glacium/assets/fonts/" + font +
                         " -> ../../../fonts/truetype/dejavu/" + font + "\n"),
              std::string::npos)
        << font << " in\n"
        << files;
  for (const char* absent : {"glacium_tests", "LICENSE"})
    EXPECT_EQ(files.find(absent), std::string::npos) << absent << " in\n" << files;
}

TEST_F(DebianPackage, LintianFindsNoErrorsOrWarnings) {
  ASSERT_TRUE(OnPath("lintian")) << "lintian is not installed";
  // Run as root, lintian asks to be run otherwise; --allow-root says that is meant.
  std::string report = Output("lintian --allow-root --display-info " + Quoted(deb_.string()));
  // Only lines that begin with the error or warning mark are collected. Lintian's informational
  // lines do not fail the test but appear in the report if it fails.
  std::string problems;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("E: ", 0) == 0 || line.rfind("W: ", 0) == 0) problems += line + "\n";
  EXPECT_EQ(problems, "") << report;
}

}  // namespace
