#pragma once

#include <cstring>

#include "platform/render/pixels/bitmap.h"

// Four pixels worked on at once. The compiler's vector types become SSE2 or NEON code as the machine allows.
namespace Lanes {

constexpr int kCount = 4;
using Pixels = uint32_t __attribute__((vector_size(16)));
using Words = uint16_t __attribute__((vector_size(16)));
using Pairs = uint64_t __attribute__((vector_size(16)));

// The channels spread over 16 bits each, which leaves room to multiply them by a weight of up to 256.
struct Channels {
  Words blueRed;
  Words greenAlpha;
};

inline Pixels Load(const Pixel* from) {
  Pixels pixels;
  std::memcpy(&pixels, from, sizeof pixels);
  return pixels;
}
inline void Store(Pixel* to, Pixels pixels) { std::memcpy(to, &pixels, sizeof pixels); }
inline Pixels Repeat(Pixel pixel) { return Pixels{} + pixel; }

inline Channels Split(Pixels pixels) { return {Words(pixels) & 255, Words(pixels) >> 8}; }
inline Pixels Join(Channels channels) { return Pixels(channels.blueRed | channels.greenAlpha << 8); }

// One weight for each pixel, laid out to match either half of Channels.
inline Words Weights(Pixels weights) { return Words(weights | weights << 16); }

inline Channels Mix(Channels from, Channels to, Words weights) {
  const Words rest = 256 - weights;
  return {(from.blueRed * rest + to.blueRed * weights) >> 8, (from.greenAlpha * rest + to.greenAlpha * weights) >> 8};
}

inline Pixels Scale(Pixels pixels, Channels weights) {
  const Channels channels = Split(pixels);
  return Join({channels.blueRed * weights.blueRed >> 8, channels.greenAlpha * weights.greenAlpha >> 8});
}

inline Pixels Over(Pixels top, Pixels bottom) {
  const Words rest = Weights(256 - (top >> 24));
  return top + Scale(bottom, {rest, rest});
}

inline bool AllClear(Pixels pixels) { return (Pairs(pixels)[0] | Pairs(pixels)[1]) == 0; }
inline bool AllOpaque(Pixels pixels) { return AllClear(~pixels >> 24); }

}  // namespace Lanes
