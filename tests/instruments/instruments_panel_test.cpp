/*
 * Checks what the instruments panel puts into words: the caption of the probe and the saving of
 * the recorded series. Captions come from a static function, while saves run on a panel in a live
 * scene. SaveInto returns the path it wrote, or an empty one, and reports either outcome in the
 * message text. The language is static state in Locale, so it carries over from one test to the
 * next.
 */
#include "instruments/instruments_panel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "locale/locale.h"
#include "tests/own_temp_path.h"

namespace glacium {
namespace {

TEST(InstrumentsPanel, ProbeCaptionSaysThicknessTopAndWhetherTheIceFloats) {
  struct Case {
    // No value means no ice at the probed x, which gets its own sentence instead of zeros.
    std::optional<SheetMeasures::ProbeReading> reading;
    const char* caption;
  };
  const Case cases[] = {
      {SheetMeasures::ProbeReading{10.0f, 6.0f, true},
       "At x 12.5: ice 10.00 thick, top 6.00 up, grounded"},
      {SheetMeasures::ProbeReading{3.0f, 0.3f, false},
       "At x 12.5: ice 3.00 thick, top 0.30 up, floating"},
      {std::nullopt, "At x 12.5: open water, no ice"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InstrumentsPanel::ProbeCaption(12.5f, c.reading), c.caption);

  // In German the numbers take a decimal comma.
  ASSERT_TRUE(Locale::Use("de"));
  EXPECT_EQ(InstrumentsPanel::ProbeCaption(12.5f, SheetMeasures::ProbeReading{3.0f, 0.3f, false}),
            "Bei x 12,5: Eis 3,00 dick, Oberkante 0,30 hoch, schwimmt");
}

// A panel with only its save message, as "Save data" uses it.
class InstrumentsSave : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject* object = engine_.activeScene().CreateGameObject("Instruments");
    panel_ = object->AddComponent<InstrumentsPanel>();
    message_ = engine_.activeScene().CreateGameObject("Save Result")->AddComponent<engine::Text>();
    panel_->saveText = message_;
    folder_ = testing_support::OwnTempPath("instruments_save");
    // Clears what a run that broke off may have left, since a leftover file would shift the
    // numbered names.
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  engine::Engine engine_;
  InstrumentsPanel* panel_ = nullptr;
  engine::Text* message_ = nullptr;
  std::filesystem::path folder_;
};

TEST_F(InstrumentsSave, EachSaveIsANewFileInAFolderMadeWhenMissing) {
  const std::filesystem::path documents = folder_ / "Documents" / "Glacium";
  const std::string name = "glacium-level-03-2027-01-02T20-15-04.csv";
  std::filesystem::path first = panel_->SaveInto(documents, name, "one\n");
  std::filesystem::path second = panel_->SaveInto(documents, name, "two\n");
  EXPECT_EQ(first, documents / name);
  EXPECT_EQ(second, documents / "glacium-level-03-2027-01-02T20-15-04-2.csv");
  std::ifstream file(first);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "one\n") << "the second save left the first alone";
  // The message names the file really written, the "-2" one, and not the name asked for.
  EXPECT_EQ(message_->text(), Locale::Format("instruments.saved", second.string()));
}

TEST_F(InstrumentsSave, AFolderThatCannotBeMadeIsRefusedAndTheChildIsTold) {
  std::filesystem::create_directories(folder_);
  // A plain file already holds the name Documents, so no folder can be made beneath it. The
  // temporary stream closes at the end of the statement, so the file is in place before SaveInto
  // runs.
  std::ofstream(folder_ / "Documents") << "a file where the folder should be";
  std::filesystem::path written =
      panel_->SaveInto(folder_ / "Documents" / "Glacium", "glacium-level-01.csv", "data\n");
  EXPECT_TRUE(written.empty());
  EXPECT_EQ(message_->text(), Locale::Text("instruments.saveFailed"));
}

TEST_F(InstrumentsSave, TheFileIsWrittenInTheLanguagesSeparators) {
  Locale::Reset();
  // Seven characters take in the first column's name and the separator after it.
  EXPECT_EQ(panel_->SaveText(3).substr(0, 7), "time_s,");
  ASSERT_TRUE(Locale::Use("de"));
  EXPECT_EQ(panel_->SaveText(3).substr(0, 7), "time_s;");
  Locale::Reset();
}

}  // namespace
}  // namespace glacium
