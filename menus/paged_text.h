#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace glacium {

/// A text too long for its label at a size a child reads, shown a page at a time: its
/// paragraphs gathered into pages of at most `PAGE_CHARACTERS` characters, whatever the window,
/// so every window and text size shows the same pages. Turning past the last page goes back to
/// the first; the page number ("2/3") shows only while there is more than one page.
class PagedText : public engine::Component {
 public:
  /// What the map's panel holds at 16 pixels on the smallest window it is made for.
  static constexpr std::size_t PAGE_CHARACTERS = 140;

  engine::Ref<engine::Text> text;
  /// Optional: where the page number shows, and what turns the page, shown only while there
  /// is more than one page.
  engine::Ref<engine::Text> pageNumber;
  engine::Ref<engine::GameObject> pageButton;

  /// Shows the first page of `full`.
  void SetText(const std::string& full);
  /// Shows the page after this one, or the first after the last.
  void NextPage();
  int page() const { return page_; }
  int pageCount() const { return int(pages_.size()); }

  /// `full` cut into pages of at most `budget` characters: whole paragraphs where they fit,
  /// a paragraph longer than a page cut between words; never an empty page.
  static std::vector<std::string> Pages(const std::string& full, std::size_t budget);

 private:
  void Show();

  std::vector<std::string> pages_;
  int page_ = 0;
};

}  // namespace glacium
