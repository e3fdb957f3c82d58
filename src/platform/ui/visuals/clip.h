#pragma once

#include "platform/ui/visuals/visual.h"

namespace ui {

// A mask: what lies outside its box is neither drawn nor touched.
class Clip final : public Element, public Filter {
 public:
  Painter Apply(const Painter& painter) const override { return painter.Clipped(GetBox().Bounds()); }
  bool AdmitsTouch(Vec2 point) const override { return GetBox().Bounds().Contains(point); }
};

}  // namespace ui
