/*
 * Breaks text into lines and measures them. Lines cuts the text at newlines, and AddParagraph then
 * takes one fitting line after another off the front of each paragraph. Widths and heights come
 * from the typeface and are multiplied by the style's size, so Measure agrees with the lines that
 * Lines returns.
 */
#include "platform/render/font.h"

#include "platform/core/per_launch.h"
#include "platform/render/typeface.h"

namespace Font {
namespace {

float WidthOf(std::string_view line, const TextStyle& style) {
  return PerLaunch<Typeface>().Width(line, style.bold) * style.size;
}

size_t EndOfLetter(std::string_view text, size_t start) {
  // Bytes of the form 10xxxxxx continue a UTF-8 letter and must stay with it, so a two-byte
  // Cyrillic letter moves the end by two.
  size_t end = start + 1;
  while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
  return end;
}

// Searching from one past the start steps over the space that ended the last word: in "ab cd", 0
// leads to 2 and 2 leads to 5.
size_t EndOfWord(std::string_view text, size_t start) { return std::min(text.find(' ', start + 1), text.size()); }

// How many bytes of a paragraph go on its first line: whole words if one fits, and never less than a letter.
size_t FirstLineLength(std::string_view paragraph, const TextStyle& style, float width) {
  // A box made to measure must hold its text in spite of rounding.
  const auto fits = [&](size_t length) { return WidthOf(paragraph.substr(0, length), style) <= width * 1.0001f; };
  if (!style.wraps || paragraph.empty() || fits(paragraph.size())) return paragraph.size();
  const auto advance = fits(EndOfWord(paragraph, 0)) ? EndOfWord : EndOfLetter;
  size_t length = advance(paragraph, 0);
  while (length < paragraph.size() && fits(advance(paragraph, length))) length = advance(paragraph, length);
  return length;
}

void AddParagraph(std::string_view paragraph, const TextStyle& style, float width, std::vector<std::string>& lines) {
  if (paragraph.ends_with('\r')) paragraph.remove_suffix(1);
  // The body runs once even for an empty paragraph, so a blank line still takes up its height.
  do {
    const size_t length = FirstLineLength(paragraph, style, width);
    lines.emplace_back(paragraph.substr(0, length));
    // The spaces at a break belong to neither line. If only spaces are left, the search finds
    // nothing and the minimum ends the loop.
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
  } while (!paragraph.empty());
}

}  // namespace

float LineHeight(const TextStyle& style) { return PerLaunch<Typeface>().Height() * style.size; }

std::vector<std::string> Lines(std::string_view text, const TextStyle& style, float width) {
  std::vector<std::string> lines;
  // Empty text gives no lines, and a newline at the very end adds none: "a\n" is one line, while
  // "a\n\nb" is three.
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    AddParagraph(text.substr(start, end - start), style, width, lines);
    start = end + 1;
  }
  return lines;
}

Vec2 Measure(std::string_view text, const TextStyle& style, float width) {
  Vec2 size;
  for (const std::string& line : Lines(text, style, width)) {
    size = {std::max(size.x, WidthOf(line, style)), size.y + LineHeight(style)};
  }
  return size;
}

}  // namespace Font
