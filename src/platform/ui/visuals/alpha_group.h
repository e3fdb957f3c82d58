#pragma once

#include "platform/ui/visuals/visual.h"

namespace ui {

// Applies to its own node and to everything below it. Nested groups multiply.
class AlphaGroup final : public Component, public Filter {
 public:
  float alpha = 1;
  // Off: controls take no input, but still cover what is behind them.
  bool interactable = true;
  // Off: touches pass through.
  bool blocksTouches = true;

  Painter Apply(const Painter& painter) const override { return painter.Tinted(kWhite.WithAlpha(Clamp01(alpha))); }
  bool AdmitsTouch(Vec2 /*point*/) const override { return blocksTouches; }
};

}  // namespace ui
