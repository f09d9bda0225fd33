#include "engine/ui/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/font.h"
#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine {
namespace {

constexpr int SIZE = 30;
constexpr int MINIMUM = 18;
const std::string SENTENCE =
    "Snow piles up on the land and the ice slowly flows down to the sea, where it floats.";
const std::string COMPOUND = "Eisschildfliessgeschwindigkeit";

int WidthAt(const std::string& text, int size) {
  int w = 0, h = 0;
  TTF_SizeUTF8(Font::Get(Font::BOLD, size)->native(), text.c_str(), &w, &h);
  return w;
}

/// The text again, from the lines: line breaks back to spaces, hyphens of broken words dropped.
std::string Rejoined(const TextLayout& layout, bool dropHyphens) {
  std::string text;
  for (const std::string& line : layout.lines) {
    std::string piece = line;
    if (dropHyphens && !text.empty() && text.back() == '-') text.pop_back();
    if (!text.empty() && text.back() != '-') text += dropHyphens ? "" : " ";
    text += piece;
  }
  return text;
}

struct FitCase {
  const char* name;
  std::string text;
  float width, height;  // of the box, in pixels
  int size;             // expected, 0 for "smaller than SIZE, not below MINIMUM"
  std::size_t lines;    // expected, 0 for "more than one"
  bool brokenWord, cut;
};

TEST(TextLayout, WrapsShrinksBreaksAndCutsOnlyAsFarAsTheBoxNeeds) {
  ASSERT_TRUE(Font::Get(Font::BOLD, SIZE));
  const float compound = float(WidthAt(COMPOUND, SIZE));
  const FitCase cases[] = {
      {"a short word", "Play", 400, 60, SIZE, 1, false, false},
      {"a sentence wraps at its spaces", SENTENCE, 400, 300, SIZE, 0, false, false},
      {"a line break is kept", "One\nTwo", 400, 300, SIZE, 2, false, false},
      {"a compound a little too wide shrinks", COMPOUND, compound * 0.8f, 60, 0, 1, false, false},
      {"a compound far too wide breaks at the minimum", COMPOUND, compound * 0.4f, 300, MINIMUM, 0,
       true, false},
      {"too many lines lose the last ones", SENTENCE + " " + SENTENCE, 200, 50, MINIMUM, 0, false,
       true},
      {"a word of thousands of letters breaks into lines", std::string(3000, 'm'), 400, 5000,
       MINIMUM, 0, true, false},
      {"so does one of two-byte letters",
       [] {
         std::string word;
         for (int i = 0; i < 1500; ++i) word += "\xC3\xB8";
         return word;
       }(),
       400, 5000, MINIMUM, 0, true, false},
  };
  for (const FitCase& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayout layout = TextLayout::Fit(c.text, true, SIZE, MINIMUM, c.width, c.height);
    if (c.size)
      EXPECT_EQ(layout.pixelSize, c.size);
    else
      EXPECT_TRUE(layout.pixelSize < SIZE && layout.pixelSize >= MINIMUM) << layout.pixelSize;
    if (c.lines)
      EXPECT_EQ(layout.lines.size(), c.lines);
    else
      EXPECT_GT(layout.lines.size(), 1u);
    EXPECT_EQ(layout.brokenWord, c.brokenWord);
    EXPECT_EQ(layout.cut, c.cut);
    EXPECT_LE(layout.width, c.width);
    EXPECT_LE(layout.height, c.height);
    for (const std::string& line : layout.lines)
      EXPECT_LE(WidthAt(line, layout.pixelSize), c.width) << line;
    if (c.cut) {
      EXPECT_EQ(layout.lines.back().substr(layout.lines.back().size() - 3), "\xE2\x80\xA6");
    } else if (c.text.find('\n') == std::string::npos) {
      EXPECT_EQ(Rejoined(layout, c.brokenWord), c.text) << "words were lost or changed";
    }
  }
}

TEST(TextLayout, AHyphenatedWordBreaksAfterItsHyphenAtFullSize) {
  ASSERT_TRUE(Font::Get(Font::BOLD, SIZE));
  float width = float(WidthAt("Grounding-", SIZE) + 2);
  TextLayout layout = TextLayout::Fit("Grounding-line retreat", true, SIZE, MINIMUM, width, 300);
  ASSERT_GE(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0], "Grounding-");
  EXPECT_EQ(layout.lines[1].substr(0, 5), "line ");
  EXPECT_EQ(layout.pixelSize, SIZE);
  EXPECT_FALSE(layout.brokenWord);
}

// Asked for a larger size, a label never comes out smaller: the fitting size is the largest
// that fits, not the first a fixed step lands on.
TEST(TextLayout, ALargerSizeNeverFitsSmaller) {
  ASSERT_TRUE(Font::Get(Font::BOLD, SIZE));
  for (const std::string& text : {std::string("Settings"), SENTENCE}) {
    SCOPED_TRACE(text);
    int previous = 0;
    for (int size = 12; size <= 60; ++size) {
      TextLayout layout = TextLayout::Fit(text, true, size, 10, 180, 90);
      EXPECT_GE(layout.pixelSize, previous) << "asked for " << size;
      EXPECT_FALSE(layout.cut);
      previous = layout.pixelSize;
    }
  }
}

// A word shorter than ten letters reads as nothing once split ("Vamo-" / "s!"): it stands whole
// and wider than the box, which a layout check then sees; from ten letters on it may break.
TEST(TextLayout, OnlyWordsOfTenLettersOrMoreBreak) {
  ASSERT_TRUE(Font::Get(Font::BOLD, MINIMUM));
  struct ShortCase {
    const char* word;
    bool breaks;
  };
  const ShortCase cases[] = {
      {"Â¡Vamos!", false}, {"Schmelzen", false}, {"Gletschers", true}, {"Abschmelzung", true}};
  for (const ShortCase& c : cases) {
    SCOPED_TRACE(c.word);
    float width = float(WidthAt(c.word, MINIMUM)) * 0.6f;
    TextLayout layout =
        TextLayout::Fit(std::string("Go ") + c.word, true, SIZE, MINIMUM, width, 300);
    EXPECT_EQ(layout.pixelSize, MINIMUM);
    EXPECT_EQ(layout.brokenWord, c.breaks);
    EXPECT_FALSE(layout.cut);
    if (!c.breaks) {
      EXPECT_EQ(layout.lines.back(), c.word);
      EXPECT_GT(layout.width, width);
    }
  }
}

// What the layout measures is what the font library draws, so a test of the measure is a test
// of the picture.
TEST(TextLayout, TheMeasuredBlockIsTheRenderedBlock) {
  for (const char* text : {"Play", "Ice sheet lessons online", "Snow\nwind and sun\n\nsea"}) {
    SCOPED_TRACE(text);
    TextLayout layout = TextLayout::Fit(text, false, 24, 24, 150, 1000);
    auto font = Font::Get(Font::REGULAR, layout.pixelSize);
    ASSERT_TRUE(font);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font->native(), layout.Joined().c_str(), {0, 0, 0, 255}, 0);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(float(surface->w), layout.width);
    EXPECT_EQ(float(surface->h), layout.height);
    SDL_FreeSurface(surface);
  }
}

// A label grows with the process's text scale; it may shrink back to 60 % of its authored size
// (never of the scaled one) and never below a readable floor unless it is smaller than that
// to start with.
TEST(TextLayout, ALabelFollowsTheTextScaleAndShrinksNoFurtherThanItsMinimum) {
  testing_support::UiScene ui;
  ui.canvas().SetScreenSize({960.0f, 540.0f});  // half a pixel per reference unit
  Text* label = ui.Add<Text>("Label", {0, 0, 2000, 200});
  label->SetText("Play");
  label->SetFontSize(60);
  EXPECT_EQ(label->Measure().pixelSize, 30);
  Text::SetTextScale(1.5f);
  EXPECT_EQ(label->Measure().pixelSize, 45);

  struct MinimumCase {
    int fontSize, bestFitMinSize, minimum;
  };
  const MinimumCase minima[] = {
      {60, 0, 18}, {30, 0, Text::READABLE_PIXELS}, {12, 0, 9}, {60, 50, 25}};
  Text* tight = ui.Add<Text>("Tight", {0, 0, 20, 10});
  tight->SetText(COMPOUND + " " + COMPOUND);
  for (const MinimumCase& c : minima) {
    SCOPED_TRACE(c.fontSize);
    tight->SetFontSize(c.fontSize);
    tight->SetBestFitMinSize(c.bestFitMinSize);
    EXPECT_EQ(tight->Measure().pixelSize, c.minimum);
    EXPECT_TRUE(tight->Measure().cut);
  }
  Text::SetTextScale(1.0f);
}

}  // namespace
}  // namespace engine
