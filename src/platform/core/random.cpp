/*
 * Draws game and cosmetic numbers from two separate generators that last for one launch and are
 * seeded together.
 */
#include "platform/core/random.h"

#include "platform/core/per_launch.h"

// SplitMix64.
std::uint64_t RandomSource::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int RandomSource::Int(int min, int end) {
  if (end <= min) return min;
  // The difference is taken in 64 bits, since a range such as -2000000000 to 2000000000 overflows
  // an int.
  const auto span = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomSource::Float(float min, float max) {
  // The top 24 bits fit a float exactly, so the share runs from 0 up to but not including 1.
  return min + (max - min) * (static_cast<float>(Next() >> 40) / (1 << 24));
}

namespace Random {
namespace {

struct Sources {
  RandomSource game;
  RandomSource cosmetic;
};

}  // namespace

void Seed(std::uint64_t seed) {
  PerLaunch<Sources>().game.Seed(seed);
  PerLaunch<Sources>().cosmetic.Seed(~seed);
}

int Int(int min, int end) { return PerLaunch<Sources>().game.Int(min, end); }
float Float(float min, float max) { return PerLaunch<Sources>().game.Float(min, max); }
RandomSource& Cosmetic() { return PerLaunch<Sources>().cosmetic; }

}  // namespace Random
