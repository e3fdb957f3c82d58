/*
 * Samples and blends runs of pixels, kCount at a time, and finishes what is left one by one.
 * SampleRun and Sample both end in Filter, which mixes two pixels across in each of two rows and
 * then mixes the results. They differ in how they find the neighbours: Sample clamps each one to
 * the bitmap, while SampleRun reads straight from memory and relies on its caller for the range.
 * BlendRun turns the tint into a shade function that Blend applies before it looks at opacity.
 */
#include "platform/render/pixels/runs.h"

#include <algorithm>

#include "platform/render/pixels/lanes.h"

namespace {

using Lanes::kCount;
using Lanes::Pixels;

// Keeps the low 32 bits, which count up from the whole number below, also for negative places:
// -0.25 has the whole part -1 and the fraction 0.75.
uint32_t FractionOf(std::int64_t coordinate) { return static_cast<uint32_t>(coordinate); }

// The pixels on either side of four places in one row each.
struct Neighbours {
  Pixels left;
  Pixels right;
};

// Reads each left pixel and its right neighbour in one go, then sorts the eight pixels into lefts
// and rights. Nothing is clamped, so the column to the right must exist; an `offset` of one bitmap
// width reads the row below.
inline Neighbours Fetch(const Pixel* const (&places)[kCount], int offset) {
  const auto pair = [&](int i) {
    uint64_t both;
    std::memcpy(&both, places[i] + offset, sizeof both);
    return both;
  };
  const auto first = Pixels(Lanes::Pairs{pair(0), pair(1)});
  const auto second = Pixels(Lanes::Pairs{pair(2), pair(3)});
  return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

// The shortcut needs the four neighbours of each place to be equal, but the places may differ from
// one another. Otherwise the top 8 bits of each fraction set the weights.
inline Pixels Filter(Neighbours upper, Neighbours lower, Pixels xFractions, Pixels yFractions) {
  // Drawn art is mostly flat colour or empty, where there is nothing to mix.
  if (Lanes::AllClear((upper.left ^ upper.right) | (lower.left ^ lower.right) | (upper.left ^ lower.left))) {
    return upper.left;
  }
  const Lanes::Words across = Lanes::Weights(xFractions >> 24);
  return Lanes::Join(Lanes::Mix(Lanes::Mix(Lanes::Split(upper.left), Lanes::Split(upper.right), across),
                                Lanes::Mix(Lanes::Split(lower.left), Lanes::Split(lower.right), across),
                                Lanes::Weights(yFractions >> 24)));
}

// Overflow is wanted here, as it drops the whole part: a start of 0.5 and a step of 0.75 give 0.5,
// 0.25, 0 and 0.75.
Pixels FirstFractions(std::int64_t start, std::int64_t step) {
  return FractionOf(start) + Pixels{0, 1, 2, 3} * FractionOf(step);
}

template <class Shade>
void Blend(const Pixel* top, int count, Pixel* bottom, Shade shade) {
  int i = 0;
  for (; i + kCount <= count; i += kCount) {
    const Pixels pixels = shade(Lanes::Load(top + i));
    if (Lanes::AllOpaque(pixels)) {
      Lanes::Store(bottom + i, pixels);
    } else if (!Lanes::AllClear(pixels)) {
      Lanes::Store(bottom + i, Lanes::Over(pixels, Lanes::Load(bottom + i)));
    }
  }
  // The leftover pixels go through the same arithmetic as full blocks, so a pixel's colour does
  // not depend on where its run ends.
  for (; i < count; ++i) bottom[i] = Lanes::Over(shade(Lanes::Repeat(top[i])), Lanes::Repeat(bottom[i]))[0];
}

}  // namespace

// Beyond an edge both neighbours clamp to the same pixel, so the fraction has no effect there. The
// bitmap must have at least one pixel, or the clamp has no valid range.
Pixel Sample(const Bitmap& bitmap, FixedPoint at) {
  const auto neighbours = [&](std::int64_t y) {
    const Pixel* row = bitmap.Row(std::clamp<std::int64_t>(y, 0, bitmap.Height() - 1));
    const auto pixel = [&](std::int64_t x) { return row[std::clamp<std::int64_t>(x, 0, bitmap.Width() - 1)]; };
    return Neighbours{Lanes::Repeat(pixel(at.x >> 32)), Lanes::Repeat(pixel((at.x >> 32) + 1))};
  };
  return Filter(neighbours(at.y >> 32), neighbours((at.y >> 32) + 1), Lanes::Repeat(FractionOf(at.x)),
                Lanes::Repeat(FractionOf(at.y)))[0];
}

void SampleRun(const Bitmap& bitmap, FixedPoint at, FixedPoint step, int count, Pixel* out) {
  const Pixel* pixels = bitmap.Row(0);
  const int width = bitmap.Width();
  Pixels xFractions = FirstFractions(at.x, step.x);
  Pixels yFractions = FirstFractions(at.y, step.y);
  const auto next = [&] {
    const Pixel* place = pixels + (at.y >> 32) * width + (at.x >> 32);
    at = at.After(1, step);
    return place;
  };
  int i = 0;
  for (; i + kCount <= count; i += kCount) {
    // Each call moves `at` on, so order matters; a braced list is evaluated from left to right.
    // After the loop `at` stands at the first leftover pixel.
    const Pixel* const places[kCount] = {next(), next(), next(), next()};
    Lanes::Store(out + i, Filter(Fetch(places, 0), Fetch(places, width), xFractions, yFractions));
    xFractions += FractionOf(step.x * kCount);
    yFractions += FractionOf(step.y * kCount);
  }
  for (int rest = 0; i + rest < count; ++rest) out[i + rest] = Sample(bitmap, at.After(rest, step));
}

void BlendRun(const Pixel* top, Pixel tint, int count, Pixel* bottom) {
  if (tint == kWhitePixel) return Blend(top, count, bottom, [](Pixels pixels) { return pixels; });
  // A channel of 255 becomes 256 and 128 becomes 129, while 127 and below stay as they are.
  Lanes::Channels weights = Lanes::Split(Lanes::Repeat(tint));
  // Stretches 0..255 to 0..256, so that a full channel changes nothing.
  weights.blueRed += weights.blueRed >> 7;
  weights.greenAlpha += weights.greenAlpha >> 7;
  Blend(top, count, bottom, [weights](Pixels pixels) { return Lanes::Scale(pixels, weights); });
}
