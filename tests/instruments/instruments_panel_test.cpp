/*
 * Checks the sentence the instruments panel builds for a probe position, in English and in German,
 * from a reading or from none.
 */
#include "instruments/instruments_panel.h"

#include <gtest/gtest.h>

#include "locale/locale.h"

namespace glacium {
namespace {

TEST(InstrumentsPanel, ProbeCaptionSaysThicknessTopAndWhetherTheIceFloats) {
  struct Case {
    std::optional<SheetMeasures::ProbeReading> reading;
    const char* caption;
  };
  // A reading holds thickness, top height and whether the ice is grounded, in that order; an empty
  // one means no ice at that x. The position is shown with one decimal, the heights with two.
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

}  // namespace
}  // namespace glacium
