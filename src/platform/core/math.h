#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vec2 operator*(Vec2 v) const { return {x * v.x, y * v.y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
  constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

// A point with depth. Depth only breaks ties in drawing and picking: the lower z is nearer.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  constexpr Vec3(Vec2 flat, float z = 0) : x(flat.x), y(flat.y), z(z) {}

  constexpr Vec2 XY() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr bool operator==(const Vec3&) const = default;
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

// An upright rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Overlaps(const Rect& r) const {
    return min.x <= r.max.x && r.min.x <= max.x && min.y <= r.max.y && r.min.y <= max.y;
  }
  constexpr Rect Including(Vec2 p) const {
    return {{std::min(min.x, p.x), std::min(min.y, p.y)}, {std::max(max.x, p.x), std::max(max.y, p.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

// Maps a point p to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine From(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  constexpr Vec2 ApplyToVector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Apply(Vec2 p) const { return ApplyToVector(p) + origin; }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // `inner` is applied first.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
  // A flattened map has no inverse; the answer then maps everything to zero.
  Affine Inverse() const;
  Rect BoundsOf(const Rect& rect) const;

  constexpr bool operator==(const Affine&) const = default;
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float share) {
  return from + (to - from) * share;
}

inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline float FlatDistance(Vec3 a, Vec3 b) { return (a.XY() - b.XY()).Length(); }
inline bool Near(Vec3 a, Vec3 b) { return Distance(a, b) < 1e-5f; }

// Goes at most `step` towards the target and lands on it exactly.
float Approach(float from, float target, float step);
Vec3 Approach(Vec3 from, Vec3 target, float step);

// The same direction in [0, 360).
float WrapDegrees(float degrees);
