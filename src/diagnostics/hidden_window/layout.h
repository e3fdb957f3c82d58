#pragma once

#include "framework/basement/views/canvas_constructor.h"

namespace Daxo {

// Across the scrolling content, `position` below its top.
constexpr ui::Place RowAt(float position, float height) {
  return {{{0, 1}, {1, 1}}, {0, -position}, {0, height}, {0.5f, 1}};
}

// From one share of the parent's width to another.
inline ui::Label& AddWhiteText(Node& parent, std::string text, float from, float to) {
  ui::Label& label = CanvasConstructor::AddText(parent, {from, 0}, {to, 1});
  label.text = std::move(text);
  label.color = kWhite;
  return label;
}

}  // namespace Daxo
