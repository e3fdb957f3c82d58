#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/render/pixels/bitmap.h"

// The inner loops of drawing without a graphics card. Each works on a run of pixels in one row.

// A place in a bitmap, or a step across it, with 32 bits of fraction. Whole numbers are the centres of pixels.
struct FixedPoint {
  std::int64_t x;
  std::int64_t y;

  static FixedPoint From(Vec2 v) { return {std::int64_t(v.x * 0x1p32f), std::int64_t(v.y * 0x1p32f)}; }
  FixedPoint After(int steps, FixedPoint step) const { return {x + step.x * steps, y + step.y * steps}; }
};

// True when all four pixels around the place are in the bitmap.
inline bool IsWellInside(const Bitmap& bitmap, FixedPoint at) {
  return at.x >= 0 && at.y >= 0 && (at.x >> 32) < bitmap.Width() - 1 && (at.y >> 32) < bitmap.Height() - 1;
}

// Mixes the four nearest pixels, at any place: the bitmap's edge goes on for ever.
Pixel Sample(const Bitmap& bitmap, FixedPoint at);
// The same, much faster, for a run that is well inside from end to end.
void SampleRun(const Bitmap& bitmap, FixedPoint at, FixedPoint step, int count, Pixel* out);

// Lays `top`, multiplied by the tint, over `bottom`.
void BlendRun(const Pixel* top, Pixel tint, int count, Pixel* bottom);
