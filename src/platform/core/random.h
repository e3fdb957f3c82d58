#pragma once

#include <cstdint>

// A small generator whose numbers are the same on every standard library.
class RandomSource {
 public:
  void Seed(std::uint64_t seed) { state_ = seed; }

  // From `min` up to but not including `end`; `min` when that range is empty.
  int Int(int min, int end);
  float Float(float min = 0, float max = 1);

 private:
  std::uint64_t Next();

  std::uint64_t state_ = 0;
};

namespace Random {

void Seed(std::uint64_t seed);

// Chance that decides the course of the game.
int Int(int min, int end);
float Float(float min = 0, float max = 1);

// For looks only, so that a change to an effect does not change a seeded game.
RandomSource& Cosmetic();

}  // namespace Random
