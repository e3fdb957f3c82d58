/*
 * Splits marked-up text into words once, then breaks them into lines whenever they are measured or
 * drawn. The constructor gives each word the style of the tags open around it and the spaces and
 * newlines before it. Measure and Draw share BreakIntoLines, so the same style and width give the
 * same lines in both.
 */
#include "platform/ui/visuals/rich_text.h"

#include <charconv>
#include <utility>

namespace ui {
namespace {

using Word = RichText::Word;

// Takes the whole text or nothing: "20" gives 20, while "20px" and an empty text give none.
std::optional<std::uint32_t> ParseWhole(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
  return error == std::errc{} && end == digits.end() ? std::optional(value) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view hex) {
  const auto value = ParseWhole(hex, 16);
  if (value && hex.size() == 6) return Color::FromHex(*value);
  // For ff000080, the shift leaves ff0000 as the colour, and the last byte gives an alpha of
  // 128/255, about a half.
  if (value && hex.size() == 8) return Color::FromHex(*value >> 8).WithAlpha((*value & 255) / 255.0f);
  return std::nullopt;
}

// The tags that are open at some point of the text.
class OpenTags {
 public:
  // False for what is no tag.
  bool Obey(std::string_view tag) {
    constexpr std::string_view kColor = "color=#";
    constexpr std::string_view kSize = "size=";
    if (tag == "b") return Open(bolds_, std::optional(true));
    if (tag.starts_with(kColor)) return Open(colors_, ParseColor(tag.substr(kColor.size())));
    if (tag.starts_with(kSize)) return Open(sizes_, ParseWhole(tag.substr(kSize.size()), 10));
    return (tag == "/b" && Close(bolds_)) || (tag == "/color" && Close(colors_)) || (tag == "/size" && Close(sizes_));
  }

  void Dress(Word& word) const {
    word.bold = !bolds_.empty();
    if (!colors_.empty()) word.color = colors_.back();
    if (!sizes_.empty()) word.size = sizes_.back();
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& open, std::optional<T> value) {
    // A value that could not be read opens nothing, and the false result keeps the tag as text.
    if (value) open.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& open) {
    if (open.empty()) return false;
    open.pop_back();
    return true;
  }

  // Each kind has its own stack, so tags of different kinds may overlap without nesting, and
  // closing one brings back the value outside it.
  std::vector<bool> bolds_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> sizes_;
};

struct Line {
  struct Piece {
    const Word* word;
    TextStyle style;
    float left;
  };

  std::vector<Piece> pieces;
  Vec2 size;
};

TextStyle StyleOf(const Word& word, TextStyle style) {
  style.bold |= word.bold;
  style.size = word.size.value_or(style.size);
  // The alphas multiply, so a faded label fades its coloured words too.
  if (word.color) style.color = word.color->WithAlpha(word.color->a * style.color.a);
  style.wraps = false;
  style.align = {0, 0};
  return style;
}

std::vector<Line> BreakIntoLines(const std::vector<Word>& words, const TextStyle& base, float width) {
  const Line empty{{}, {0, Font::LineHeight(base)}};
  // The width of a space is what it adds between two letters.
  const float space = Font::Measure("l l", base).x - Font::Measure("ll", base).x;
  std::vector<Line> lines{empty};
  for (const Word& word : words) {
    // Each newline starts a line as high as the base style, so two in a row leave a blank one.
    lines.insert(lines.end(), word.newlinesBefore, empty);
    const TextStyle style = StyleOf(word, base);
    const Vec2 size = Font::Measure(word.text, style);
    float left = lines.back().size.x + word.spacesBefore * space;
    // A word too long for the width stays on a line that is still empty; breaking there would only
    // add a blank line. After a break, the spaces before the word are dropped.
    if (base.wraps && left + size.x > width && !lines.back().pieces.empty()) {
      lines.push_back(empty);
      left = 0;
    }
    Line& line = lines.back();
    // Pieces point into `words`, which must outlive the lines.
    line.pieces.push_back({&word, style, left});
    line.size = {left + size.x, std::max(line.size.y, size.y)};
  }
  return lines;
}

Vec2 SizeOf(const std::vector<Line>& lines) {
  Vec2 size;
  for (const Line& line : lines) size = {std::max(size.x, line.size.x), size.y + line.size.y};
  return size;
}

}  // namespace

RichText::RichText(std::string_view markup, bool obeysTags) {
  OpenTags tags;
  Word word;
  const auto endWord = [&] {
    // The exchange also clears the counts for the next word. Spaces and newlines at the very end
    // belong to no word and are dropped.
    if (!word.text.empty()) words_.push_back(std::exchange(word, {}));
  };
  for (std::size_t i = 0; i < markup.size(); ++i) {
    const char letter = markup[i];
    const std::size_t tagEnd = obeysTags && letter == '<' ? markup.find('>', i) : markup.npos;
    if (tagEnd != markup.npos && tags.Obey(markup.substr(i + 1, tagEnd - i - 1))) {
      // A tag inside a word splits it into two with no space between, and a line may break there.
      endWord();
      hasTags_ = true;
      i = tagEnd;
    } else if (letter == '\n') {
      endWord();
      ++word.newlinesBefore;
      word.spacesBefore = 0;
    } else if (letter == ' ') {
      endWord();
      ++word.spacesBefore;
    } else {
      tags.Dress(word);
      word.text += letter;
    }
  }
  endWord();
}

Vec2 RichText::Measure(const TextStyle& style, float width) const {
  return SizeOf(BreakIntoLines(words_, style, width));
}

void RichText::Draw(const Painter& painter, const TextStyle& style, const Rect& box) const {
  const std::vector<Line> lines = BreakIntoLines(words_, style, box.Size().x);
  // With 40 of text in a box 100 high, an align.y of 0.5 starts 30 below the top, and 1 starts at
  // the top.
  float bottom = box.max.y - (box.Size().y - SizeOf(lines).y) * (1 - style.align.y);
  for (const Line& line : lines) {
    bottom -= line.size.y;
    const float left = box.min.x + (box.Size().x - line.size.x) * style.align.x;
    for (const Line::Piece& piece : line.pieces) {
      painter.DrawText(piece.word->text, piece.style, {{left + piece.left, bottom}, Vec2{left, bottom} + line.size});
    }
  }
}

}  // namespace ui
