/*
 * Cuts a text at its line breaks, and long paragraphs at spaces, then packs the pieces in order
 * into pages and shows one at a time. Lengths count UTF-8 characters rather than bytes, so
 * accented text gets as much room as plain text.
 */
#include "menus/paged_text.h"

#include <fmt/format.h>

namespace glacium {

namespace {

std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  // Continuation bytes have the form 10xxxxxx and are left out, so a two-byte "é" counts once.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

/// The byte where the first `count` characters of `text` end.
std::size_t ByteAfter(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t seen = 0; at < text.size(); ++at) {
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    if (seen++ == count) break;
  }
  return at;
}

/// A paragraph cut between words into parts of at most `budget` characters; a single word
/// longer than that stays whole.
std::vector<std::string> Cut(std::string paragraph, std::size_t budget) {
  std::vector<std::string> parts;
  while (Characters(paragraph) > budget) {
    // The search includes the character just past the budget: with a budget of 2, "ab cd" is cut
    // into "ab" and "cd".
    std::size_t space = paragraph.rfind(' ', ByteAfter(paragraph, budget));
    if (space == std::string::npos || space == 0) space = paragraph.find(' ');
    if (space == std::string::npos) break;
    parts.push_back(paragraph.substr(0, space));
    paragraph.erase(0, space + 1);
  }
  parts.push_back(std::move(paragraph));
  return parts;
}

}  // namespace

std::vector<std::string> PagedText::Pages(const std::string& full, std::size_t budget) {
  std::vector<std::string> pages;
  std::string page;
  std::size_t start = 0;
  // `<=` lets an empty text, or one ending in a line break, pass through once more with an empty
  // paragraph.
  while (start <= full.size()) {
    std::size_t end = full.find('\n', start);
    if (end == std::string::npos) end = full.size();
    for (const std::string& part : Cut(full.substr(start, end - start), budget)) {
      if (part.empty()) continue;
      // The 1 is the joining line break: with a budget of 140, a page of 100 still takes a part of
      // 39 but not one of 40.
      if (!page.empty() && Characters(page) + 1 + Characters(part) > budget) {
        pages.push_back(std::move(page));
        page.clear();
      }
      page += page.empty() ? part : "\n" + part;
    }
    start = end + 1;
  }
  if (!page.empty() || pages.empty()) pages.push_back(std::move(page));
  return pages;
}

void PagedText::SetText(const std::string& full) {
  pages_ = Pages(full, PAGE_CHARACTERS);
  page_ = 0;
  Show();
}

void PagedText::NextPage() {
  // Without pages the modulo below would divide by zero.
  if (pages_.empty()) return;
  page_ = (page_ + 1) % pageCount();
  Show();
}

void PagedText::Show() {
  if (text) text->SetText(pages_.empty() ? "" : pages_[std::size_t(page_)]);
  if (pageNumber)
    pageNumber->SetText(pageCount() > 1 ? fmt::format("{0}/{1} \u25B6", page_ + 1, pageCount())
                                        : "");
  if (pageButton) pageButton->SetActive(pageCount() > 1);
}

}  // namespace glacium
