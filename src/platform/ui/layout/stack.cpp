#include "platform/ui/layout/stack.h"

namespace ui {

void Stack::Arrange() {
  const std::vector<Box*> members = Members();
  if (members.empty()) return;
  const Axis axis = rule_.axis;
  const Vec2 inner = InnerSize(rule_.margins);
  const Vec2 fromTopLeft{rule_.align.x, 1 - rule_.align.y};
  const float room = Along(axis, inner) - rule_.spacing * (members.size() - 1);

  std::vector<Vec2> sizes;
  float spare = room;
  for (const Box* member : members) {
    const float length = rule_.keepLengths ? Along(axis, member->ExtraSize()) : std::max(room, 0.0f) / members.size();
    sizes.push_back(OnAxis(axis, length, Across(axis, rule_.keepThickness ? member->ExtraSize() : inner)));
    spare -= length;
  }

  float along = spare * Along(axis, fromTopLeft);
  for (std::size_t i = 0; i < members.size(); ++i) {
    const float across = Across(axis, (inner - sizes[i]) * fromTopLeft);
    Put(*members[i], rule_.margins, OnAxis(axis, along, across), sizes[i]);
    along += Along(axis, sizes[i]) + rule_.spacing;
  }
}

}  // namespace ui
