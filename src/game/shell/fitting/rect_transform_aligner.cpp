/*
 * Refits the box whenever its size differs from the one the last fit left.
 */
#include "game/shell/fitting/rect_transform_aligner.h"

float RectTransformAligner::Current_aspect() const {
  return std::max(Screen_width(), Screen_height()) / std::min(Screen_width(), Screen_height());
}

void RectTransformAligner::OnFrame() {
  if (fittedSize_ != Rt().Size()) UpdatePanel();
}

void RectTransformAligner::UpdatePanel() {
  // On a 2:1 landscape screen this is about 0.111, so a box 900 high gets 100 of extra width.
  const float share = std::max(Current_aspect() - aspect, 0.0f) / 2;
  const Vec2 size = Rt().Size();
  Rt().SetExtraSize(Screen_width() > Screen_height() ? Vec2{size.y * share, 0} : Vec2{0, size.x * share});
  // Read again after the change, or OnFrame would see a new size and refit.
  fittedSize_ = Rt().Size();
}
