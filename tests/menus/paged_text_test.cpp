#include "menus/paged_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace glacium {
namespace {

struct PagesCase {
  const char* name;
  std::string text;
  std::size_t budget;
  std::vector<std::string> pages;
};

// Whole paragraphs share a page while they fit; a paragraph longer than a page is cut between
// words, never inside one; characters, not bytes, are counted.
TEST(PagedText, GathersParagraphsIntoPagesOfTheBudget) {
  const PagesCase cases[] = {
      {"short text", "Snow falls.", 20, {"Snow falls."}},
      {"empty text", "", 20, {""}},
      {"two paragraphs that fit together",
       "Snow falls.\nIce flows.",
       22,
       {"Snow falls.\nIce flows."}},
      {"the line break counts", "Snow falls.\nIce flows.", 21, {"Snow falls.", "Ice flows."}},
      {"three paragraphs, two pages", "aaaa\nbbbb\ncccc", 9, {"aaaa\nbbbb", "cccc"}},
      {"a long paragraph cut between words", "one two three four", 9, {"one two", "three", "four"}},
      {"a word longer than a page stays whole",
       "Oberflächenschmelze melts",
       10,
       {"Oberflächenschmelze", "melts"}},
      {"accents count once", "éééé éééé", 9, {"éééé éééé"}},
      {"empty paragraphs leave no empty page", "aaaa\n\nbbbb", 4, {"aaaa", "bbbb"}},
  };
  for (const PagesCase& test : cases)
    EXPECT_EQ(PagedText::Pages(test.text, test.budget), test.pages) << test.name;
}

TEST(PagedText, TurnsThroughThePagesAndBackToTheFirst) {
  engine::Scene scene("Pages");
  engine::GameObject* object = scene.CreateGameObject("Description");
  auto* text = object->AddComponent<engine::Text>();
  auto* number = scene.CreateGameObject("Page")->AddComponent<engine::Text>();
  engine::GameObject* button = scene.CreateGameObject("Next Page");
  auto* pages = object->AddComponent<PagedText>();
  pages->text = text;
  pages->pageNumber = number;
  pages->pageButton = button;

  const std::string paragraph(PagedText::PAGE_CHARACTERS - 10, 'a');
  pages->SetText(paragraph + "\n" + paragraph);
  ASSERT_EQ(pages->pageCount(), 2);
  EXPECT_EQ(text->text(), paragraph);
  EXPECT_EQ(number->text(), "1/2 \u25B6");
  EXPECT_TRUE(button->activeSelf());
  pages->NextPage();
  EXPECT_EQ(number->text(), "2/2 \u25B6");
  pages->NextPage();
  EXPECT_EQ(pages->page(), 0) << "past the last page comes the first";

  // A text of one page shows no number and nothing to press; a new text starts at its first.
  pages->NextPage();
  pages->SetText("Short.");
  EXPECT_EQ(pages->page(), 0);
  EXPECT_EQ(text->text(), "Short.");
  EXPECT_EQ(number->text(), "");
  EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace glacium
