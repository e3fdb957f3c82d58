#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

// A closed polygon, convex or not.
struct Outline {
  std::vector<Vec2> corners;

  static Outline Box(Vec2 size, Vec2 centre = {});
  static Outline Circle(float radius, Vec2 centre = {});

  Outline Mapped(const Affine& map) const;
  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  bool Overlaps(const Outline& other) const;
  // The share of the way from `from` to `to` at which the line first touches it; 0 when it starts inside.
  std::optional<float> FirstHit(Vec2 from, Vec2 to) const;
};
