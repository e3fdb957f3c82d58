/*
 * Builds, transforms and tests closed polygons. Circles become polygons too, so the tests have one
 * kind of shape to handle. Overlaps rests on Contains and FirstHit, and FirstHit itself begins
 * with Contains.
 */
#include "platform/input/outline.h"

namespace {

constexpr int kCircleCorners = 32;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

template <class F>
void ForEachEdge(const std::vector<Vec2>& corners, F visit) {
  // The modulo joins the last corner back to the first.
  for (std::size_t i = 0; i < corners.size(); ++i) visit(corners[i], corners[(i + 1) % corners.size()]);
}

}  // namespace

Outline Outline::Box(Vec2 size, Vec2 centre) {
  const Rect box = Rect::Around(centre, size);
  return {{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}

Outline Outline::Circle(float radius, Vec2 centre) {
  Outline circle;
  for (int i = 0; i < kCircleCorners; ++i) {
    // The corners lie on the circle, so the sides run slightly inside it, at about 0.995 of the
    // radius at their middle.
    const float angle = 2 * kPi * static_cast<float>(i) / kCircleCorners;
    circle.corners.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
  }
  return circle;
}

Outline Outline::Mapped(const Affine& map) const {
  Outline mapped = *this;
  for (Vec2& corner : mapped.corners) corner = map.Apply(corner);
  return mapped;
}

Rect Outline::Bounds() const {
  if (corners.empty()) return {};
  Rect bounds{corners.front(), corners.front()};
  for (const Vec2 corner : corners) bounds = bounds.Including(corner);
  return bounds;
}

// Counts the edges to the right of the point; an odd number means inside. Horizontal edges fail
// the first test, so the division never meets a zero height.
bool Outline::Contains(Vec2 point) const {
  bool inside = false;
  ForEachEdge(corners, [&](Vec2 a, Vec2 b) {
    if ((a.y > point.y) != (b.y > point.y) && point.x < Lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) inside = !inside;
  });
  return inside;
}

// If no edges cross, one outline contains the other or they are apart, so testing a single corner
// is enough. The reverse case, this one inside the other, shows up as a FirstHit of 0, which
// counts because the optional holds a value.
bool Outline::Overlaps(const Outline& other) const {
  if (other.corners.empty() || !Bounds().Overlaps(other.Bounds())) return false;
  bool touches = Contains(other.corners.front());
  ForEachEdge(corners, [&](Vec2 a, Vec2 b) { touches = touches || other.FirstHit(a, b); });
  return touches;
}

std::optional<float> Outline::FirstHit(Vec2 from, Vec2 to) const {
  if (Contains(from)) return 0.0f;
  std::optional<float> first;
  ForEachEdge(corners, [&](Vec2 a, Vec2 b) {
    // Zero means the line and the edge are parallel, or one has no length.
    const float slant = Cross(to - from, b - a);
    if (slant == 0) return;
    // From (0,0) to (10,0) against the edge (4,-1) to (4,1), slant is 20, alongLine 8 / 20 = 0.4
    // and alongEdge 10 / 20 = 0.5, a hit.
    const float alongLine = Cross(a - from, b - a) / slant;
    const float alongEdge = Cross(a - from, to - from) / slant;
    if (alongLine >= 0 && alongLine <= first.value_or(1) && alongEdge >= 0 && alongEdge <= 1) first = alongLine;
  });
  return first;
}
