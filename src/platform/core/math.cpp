/*
 * Builds and inverts flat affine maps, finds the bounds of mapped rectangles, and moves values
 * towards a target in limited steps.
 */
#include "platform/core/math.h"

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float sine = std::sin(degrees * kRadiansPerDegree);
  const float cosine = std::cos(degrees * kRadiansPerDegree);
  return {Vec2{cosine, sine} * scale.x, Vec2{-sine, cosine} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // The inverse undoes the move as well, so its origin is the old one sent through the inverted
  // axes and negated.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

// A turned rectangle is no longer upright, so all four corners are mapped and enclosed.
Rect Affine::BoundsOf(const Rect& rect) const {
  const Vec2 first = Apply(rect.min);
  return Rect{first, first}
      .Including(Apply(rect.max))
      .Including(Apply({rect.min.x, rect.max.y}))
      .Including(Apply({rect.max.x, rect.min.y}));
}

float Approach(float from, float target, float step) {
  return std::abs(target - from) <= step ? target : from + std::copysign(1.0f, target - from) * step;
}

Vec3 Approach(Vec3 from, Vec3 target, float step) {
  const float distance = Distance(from, target);
  // The zero test matters for a negative step, which would otherwise divide by zero.
  return distance <= step || distance == 0 ? target : Lerp(from, target, step / distance);
}

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its argument, so -450 gives -90 above and 270 here.
  if (wrapped < 0) wrapped += 360;
  // A tiny negative angle rounds up to a whole turn.
  return wrapped < 360 ? wrapped : 0;
}
