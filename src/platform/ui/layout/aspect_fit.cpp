#include "platform/ui/layout/aspect_fit.h"

namespace ui {

void AspectFit::SetRatio(float widthOverHeight) {
  ratio_ = widthOverHeight;
  Invalidate();
}

void AspectFit::Arrange() {
  Box& box = GetBox();
  if (!box.ParentBox() || !std::isnormal(ratio_) || ratio_ < 0) return;
  const Vec2 room = box.ParentBox()->Size();
  const bool takesWidth = (room.x < room.y * ratio_) == (mode_ == Mode::Inside);
  const Vec2 size = takesWidth ? Vec2{room.x, room.x / ratio_} : Vec2{room.y * ratio_, room.y};
  box.SetPlace({{{0, 0}, {1, 1}}, {}, size - room, box.Pivot()});
}

}  // namespace ui
