/*
 * Allocates pixel grids, numbers their states and converts between straight and premultiplied
 * colours. ToPixel and ToColor go through Premultiplied and Straight, so those two hold the
 * rounding by alpha.
 */
#include "platform/render/pixels/bitmap.h"

#include <sys/mman.h>

#include <atomic>
#include <type_traits>

#include "platform/core/math.h"

namespace {

// Touching a backdrop's memory for the first time, small page by small page, takes as long as decoding it.
void AskForHugePages(void* memory, size_t bytes) {
  constexpr size_t kHugePage = 2 << 20;
  // std::align moves `memory` up to a 2 MiB boundary and takes the skipped bytes off `bytes`; it
  // fails when no whole huge page fits, and then nothing is asked for.
  if (std::align(kHugePage, kHugePage, memory, bytes)) madvise(memory, bytes - bytes % kHugePage, MADV_HUGEPAGE);
}

}  // namespace

// Or a growing vector of bitmaps would copy every pixel.
static_assert(std::is_nothrow_move_constructible_v<Bitmap>);

std::uint64_t BitmapId::Next() noexcept {
  // Atomic because bitmaps are also made on decoding threads. The first number is 1, so 0 is never
  // given out.
  static std::atomic<std::uint64_t> last{0};
  return ++last;
}

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
  const size_t count = static_cast<size_t>(width) * height;
  pixels_.reserve(count);
  // This has to come between reserve and resize: resize is the first to touch the memory, and the
  // advice should be in place by then.
  AskForHugePages(pixels_.data(), count * sizeof(Pixel));
  pixels_.resize(count, fill);
}

Pixel Premultiplied(uint32_t straight) {
  const uint32_t alpha = AlphaOf(straight);
  // Adding 127 rounds to the nearest: 201 at alpha 128 is 100.9 and becomes 101.
  const auto channel = [&](int shift) { return ((straight >> shift & 255) * alpha + 127) / 255 << shift; };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

uint32_t Straight(Pixel pixel) {
  const uint32_t alpha = AlphaOf(pixel);
  if (alpha == 0 || alpha == 255) return pixel;
  const auto channel = [&](int shift) {
    // A channel above its alpha would overflow into the next one: 130 at alpha 128 gives 259,
    // which is cut to 255.
    return std::min(((pixel >> shift & 255) * 255 + alpha / 2) / alpha, 255u) << shift;
  };
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

Pixel ToPixel(Color color) {
  const auto byte = [](float channel) { return static_cast<uint32_t>(std::lround(Clamp01(channel) * 255)); };
  return Premultiplied(byte(color.a) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b));
}

Color ToColor(Pixel pixel) {
  const uint32_t straight = Straight(pixel);
  return Color::FromHex(straight).WithAlpha(AlphaOf(straight) / 255.0f);
}
