#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

// Lengths are in the units of whatever the text is drawn on.
struct TextStyle {
  float size = 40;
  Color color = kWhite;
  bool bold = false;
  float outline = 0;
  Color outlineColor = kBlack;
  // Where the text sits in its box: {0, 0} is the bottom left and {1, 1} the top right.
  Vec2 align{0.5f, 0.5f};
  bool wraps = true;
};

// Measures UTF-8 text in the game's one typeface, which has Latin and Cyrillic letters.
namespace Font {

inline constexpr float kAnyWidth = std::numeric_limits<float>::infinity();

float LineHeight(const TextStyle& style);
// Breaks at newlines and, when the style wraps, between words; a word wider than `width` is broken too.
std::vector<std::string> Lines(std::string_view text, const TextStyle& style, float width = kAnyWidth);
Vec2 Measure(std::string_view text, const TextStyle& style, float width = kAnyWidth);

}  // namespace Font
