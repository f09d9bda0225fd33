#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/ui/font.h"

namespace engine {

namespace {

constexpr const char* ELLIPSIS = "\xE2\x80\xA6";

/// A piece of a paragraph that may start a line; `space` says whether a space joins it to the
/// piece before (a hyphenated word's parts join without one).
struct Piece {
  std::string text;
  bool space;
};

std::vector<Piece> Pieces(const std::string& paragraph) {
  std::vector<Piece> pieces;
  bool space = false;
  std::string current;
  auto flush = [&](bool nextSpace) {
    if (!current.empty()) pieces.push_back({current, space});
    current.clear();
    space = nextSpace;
  };
  for (char c : paragraph) {
    if (c == ' ') {
      flush(true);
      continue;
    }
    current += c;
    // A hyphen inside a word is a place the word may break; one on its own stays with its word.
    if (c == '-' && current.size() > 1) flush(false);
  }
  flush(false);
  return pieces;
}

/// Start of the UTF-8 character before `end`.
std::size_t PreviousCharacter(const std::string& text, std::size_t end) {
  std::size_t at = end - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

class Measure {
 public:
  explicit Measure(TTF_Font* font) : font_(font) {}
  int Width(const std::string& text) const {
    int w = 0, h = 0;
    if (!text.empty()) TTF_SizeUTF8(font_, text.c_str(), &w, &h);
    return w;
  }
  /// The block height the font library gives `lines` lines.
  float Height(std::size_t lines) const {
    if (lines == 0) return 0.0f;
    return float(TTF_FontHeight(font_)) + float(lines - 1) * float(TTF_FontLineSkip(font_));
  }

 private:
  TTF_Font* font_;
};

/// Start of the UTF-8 character after the one at `at`.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
  ++at;
  while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  return at;
}

/// Cuts `word` into parts no wider than `width`, each but the last ending in a hyphen. A part
/// grows a character at a time from its start and stops at the first that would not fit, so no
/// text longer than about a line is ever measured: the time stays in proportion to the word.
std::vector<std::string> BreakWord(const std::string& word, float width, const Measure& measure) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t fit = start;
    std::size_t next = NextCharacter(word, start);
    while (next < word.size() &&
           float(measure.Width(word.substr(start, next - start) + "-")) <= width) {
      fit = next;
      next = NextCharacter(word, next);
    }
    // The rest fits as it is once no more than one character is left beyond what fits.
    if (NextCharacter(word, std::min(next, word.size() - 1)) >= word.size() &&
        float(measure.Width(word.substr(start))) <= width)
      break;
    std::string hyphen = "-";
    // Not even one character fits: it goes on a line of its own all the same.
    if (fit == start) {
      fit = NextCharacter(word, start);
      hyphen.clear();
    }
    if (fit >= word.size()) break;
    parts.push_back(word.substr(start, fit - start) + hyphen);
    start = fit;
  }
  parts.push_back(word.substr(start));
  return parts;
}

struct Wrapped {
  std::vector<std::string> lines;
  /// Some word is wider than the box, broken or not.
  bool tooWide = false;
  bool brokenWord = false;
};

std::size_t Characters(const std::string& word) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < word.size(); at = NextCharacter(word, at)) ++count;
  return count;
}

Wrapped Wrap(const std::string& text, float width, bool breakWords, const Measure& measure) {
  Wrapped out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line;
    for (const Piece& piece : Pieces(text.substr(start, end - start))) {
      std::string joined = line.empty() ? piece.text : line + (piece.space ? " " : "") + piece.text;
      if (float(measure.Width(joined)) <= width) {
        line = joined;
        continue;
      }
      if (!line.empty()) out.lines.push_back(line);
      line = piece.text;
      if (float(measure.Width(line)) <= width) continue;
      out.tooWide = true;
      if (!breakWords || Characters(line) < TextLayout::SHORTEST_SPLIT) continue;
      out.brokenWord = true;
      std::vector<std::string> parts = BreakWord(line, width, measure);
      out.lines.insert(out.lines.end(), parts.begin(), parts.end() - 1);
      line = parts.back();
    }
    out.lines.push_back(line);
    start = end + 1;
  }
  return out;
}

/// Keeps the lines that fit `height`, at least one, the last one shown ending in an ellipsis.
void Cut(TextLayout& layout, float width, float height, const Measure& measure) {
  std::size_t keep = 1;
  while (keep < layout.lines.size() && measure.Height(keep + 1) <= height) ++keep;
  if (keep == layout.lines.size()) return;
  layout.lines.resize(keep);
  layout.cut = true;
  std::string& last = layout.lines.back();
  while (!last.empty() && float(measure.Width(last + ELLIPSIS)) > width)
    last.erase(PreviousCharacter(last, last.size()));
  while (!last.empty() && last.back() == ' ') last.pop_back();
  last += ELLIPSIS;
}

/// The lines at one size: whether the font could be had, and whether they fit the box whole.
struct Attempt {
  bool font = false;
  Wrapped wrapped;
  float height = 0.0f;
  bool Fits(float boxHeight) const { return font && !wrapped.tooWide && height <= boxHeight; }
};

Attempt WrapAt(const std::string& text, bool bold, int size, bool breakWords, float width) {
  Attempt attempt;
  auto font = Font::Get(bold ? Font::BOLD : Font::REGULAR, size);
  if (!font) return attempt;
  Measure measure(font->native());
  attempt.font = true;
  attempt.wrapped = Wrap(text, width, breakWords, measure);
  attempt.height = measure.Height(attempt.wrapped.lines.size());
  return attempt;
}

}  // namespace

TextLayout TextLayout::Fit(const std::string& text, bool bold, int pixelSize, int minPixelSize,
                           float boxWidth, float boxHeight) {
  TextLayout layout;
  if (text.empty() || pixelSize < 1) return layout;
  int minimum = std::clamp(minPixelSize, 1, pixelSize);
  float width = std::max(1.0f, boxWidth);
  // The largest size whose lines fit whole, searched by halves so that a label never comes out
  // smaller at a larger text size (a fixed step could jump over the size that fits).
  Attempt full = WrapAt(text, bold, pixelSize, false, width);
  if (!full.font) return layout;
  int size = pixelSize;
  if (!full.Fits(boxHeight)) {
    int low = minimum, high = pixelSize;
    while (high - low > 1) {
      int middle = (low + high) / 2;
      Attempt attempt = WrapAt(text, bold, middle, false, width);
      if (!attempt.font) return layout;
      (attempt.Fits(boxHeight) ? low : high) = middle;
    }
    size = low;
  }
  auto font = Font::Get(bold ? Font::BOLD : Font::REGULAR, size);
  if (!font) return {};
  Measure measure(font->native());
  Wrapped wrapped = Wrap(text, width, size == minimum, measure);
  layout.lines = std::move(wrapped.lines);
  layout.pixelSize = size;
  layout.brokenWord = wrapped.brokenWord;
  Cut(layout, width, boxHeight, measure);
  for (const std::string& line : layout.lines)
    layout.width = std::max(layout.width, float(measure.Width(line)));
  layout.height = measure.Height(layout.lines.size());
  return layout;
}

std::string TextLayout::Joined() const {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  return joined;
}

}  // namespace engine
