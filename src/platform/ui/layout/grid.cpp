#include "platform/ui/layout/grid.h"

namespace ui {

void Grid::SetRule(const Rule& rule) {
  rule_ = rule;
  Invalidate();
}

void Grid::Arrange() {
  const std::vector<Box*> members = Members();
  if (members.empty()) return;
  const int count = static_cast<int>(members.size());
  const Vec2 inner = InnerSize(rule_.margins);
  const Vec2 pitch = rule_.cell + rule_.spacing;

  // The slack keeps cells that fit exactly from being lost to rounding.
  constexpr float kSlack = 0.001f;
  const float fitting = pitch.x > 0 ? (inner.x + rule_.spacing.x + kSlack) / pitch.x : count;
  const int columns = static_cast<int>(std::clamp<float>(fitting, 1, count));
  const int rows = (count + columns - 1) / columns;

  const Vec2 block = pitch * Vec2(columns, rows) - rule_.spacing;
  const Vec2 start = (inner - block) * Vec2{rule_.align.x, 1 - rule_.align.y};
  for (int i = 0; i < count; ++i) {
    const auto row = i / columns;
    Put(*members[i], rule_.margins, start + pitch * Vec2(i % columns, row), rule_.cell);
  }
}

}  // namespace ui
