/*
 * Draws text at a size that Refresh works out again only when something that affects the fit has
 * changed. Colour, outline and alignment are read afresh with each drawing.
 */
#include "platform/ui/visuals/label.h"

namespace ui {

float Label::FittedSize() {
  Refresh();
  return fittedSize_;
}

void Label::Draw(const Painter& painter) {
  const TextStyle style = StyleAt(FittedSize());
  if (markup_.HasTags()) {
    markup_.Draw(painter, style, GetBox().Bounds());
  } else {
    painter.DrawText(text, style, GetBox().Bounds());
  }
}

void Label::Refresh() {
  // Without bestFit the least size equals the size, so the search below is skipped.
  Setting now{text, GetBox().Size(), size, bestFit ? leastSize : size, wraps, bold, richText};
  if (now == setting_) return;
  setting_ = std::move(now);
  markup_ = RichText(text, richText);

  fittedSize_ = size;
  if (setting_.leastSize >= size || FitsAt(size)) return;
  fittedSize_ = setting_.leastSize;
  // Halves the range until it is at most 1 wide: from 40 and 7, it tries 23.5 first. The lower end
  // either fits or is the least size.
  for (float tooLarge = size; tooLarge - fittedSize_ > 1;) {
    const float middle = (tooLarge + fittedSize_) / 2;
    (FitsAt(middle) ? fittedSize_ : tooLarge) = middle;
  }
}

TextStyle Label::StyleAt(float textSize) const { return {textSize, color, bold, outline, outlineColor, align, wraps}; }

bool Label::FitsAt(float textSize) const {
  const Vec2 room = setting_.room;
  const TextStyle style = StyleAt(textSize);
  const Vec2 unbroken = markup_.Measure(style, room.x);
  const float height = markup_.HasTags() ? unbroken.y : Font::Measure(text, style, room.x).y;
  return unbroken.x <= room.x && height <= room.y;
}

}  // namespace ui
