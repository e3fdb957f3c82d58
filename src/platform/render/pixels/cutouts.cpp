/*
 * Fades a bitmap's pixels, by angle in Wedge and by a stretched grid of alphas in ApplyMask. Both
 * hand Faded an amount from 0 to 256, where 256 leaves the pixel as it is, and all four channels
 * shrink together because the colour is premultiplied. Wedge works on a copy; ApplyMask writes
 * into the caller's bitmap.
 */
#include "platform/render/pixels/cutouts.h"

#include "platform/core/math.h"

namespace {

// The two cells around a pixel, and the second one's share out of 256.
struct Between {
  int first;
  int second;
  uint32_t share;

  // Measures from centre to centre. With 8 pixels over 4 cells, pixel 2 lies at 0.75, so it mixes
  // cells 0 and 1 with a share of 192. Pixels beyond the outermost centres are clamped and take
  // the edge cell alone.
  Between(int pixel, int pixels, int cells) {
    const float at = std::clamp((pixel + 0.5f) * cells / pixels - 0.5f, 0.0f, cells - 1.0f);
    first = static_cast<int>(at);
    second = std::min(first + 1, cells - 1);
    share = static_cast<uint32_t>((at - first) * 256);
  }

  uint32_t Mix(uint32_t a, uint32_t b) const { return (a * (256 - share) + b * share) >> 8; }
};

}  // namespace

Bitmap Wedge(const Bitmap& source, float fromDegrees, float toDegrees) {
  const Vec2 from = Affine::From({}, fromDegrees).xAxis;
  const Vec2 to = Affine::From({}, toDegrees).xAxis;
  const bool overHalf = toDegrees - fromDegrees > 180;
  Bitmap result = source;
  for (int y = 0; y < result.Height(); ++y) {
    Pixel* row = result.EditRow(y);
    for (int x = 0; x < result.Width(); ++x) {
      const Vec2 at{x + 0.5f - result.Width() / 2.0f, result.Height() / 2.0f - y - 0.5f};
      const float pastStart = from.x * at.y - from.y * at.x;
      const float beforeEnd = at.x * to.y - at.y * to.x;
      // Up to a half turn a point must lie within both edges; beyond that, within either is
      // enough. From 0 to 270 degrees, (-10, -10) is before the end though not past the start, and
      // stays.
      const float depth = overHalf ? std::max(pastStart, beforeEnd) : std::min(pastStart, beforeEnd);
      // The edge fades over one pixel. Past a half turn that pixel lies outside the edge, so a
      // wedge and its remainder add up: a depth of -0.3 gives 0.7 here and 0.3 there.
      row[x] = Faded(row[x], static_cast<uint32_t>(Clamp01(overHalf ? depth + 1 : depth) * 256));
    }
  }
  return result;
}

void ApplyMask(const Bitmap& source, std::span<const uint8_t> cells, int columns, Bitmap& result) {
  // `columns` must not be zero, and cells beyond the last whole row are ignored.
  const int rows = static_cast<int>(cells.size()) / columns;
  std::vector<Between> across;
  for (int x = 0; x < source.Width(); ++x) across.emplace_back(x, source.Width(), columns);
  std::vector<uint32_t> amounts(columns);
  for (int y = 0; y < source.Height(); ++y) {
    const Between down(source.Height() - 1 - y, source.Height(), rows);
    for (int column = 0; column < columns; ++column) {
      const uint32_t alpha = down.Mix(cells[down.first * columns + column], cells[down.second * columns + column]);
      // Stretches 255 to 256, so that a fully opaque cell changes nothing; 127 and below stay as
      // they are.
      amounts[column] = alpha + (alpha >> 7);
    }
    const Pixel* in = source.Row(y);
    Pixel* out = result.EditRow(y);
    for (const Between& between : across) {
      const Pixel pixel = *in++;
      *out++ = pixel == 0 ? 0 : Faded(pixel, between.Mix(amounts[between.first], amounts[between.second]));
    }
  }
}
