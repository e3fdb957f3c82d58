#pragma once

#include <cstdint>
#include <string>

#include "platform/core/random.h"
#include "platform/storage/json.h"

// Makes damaged copies of what a program reads. The same seed does the same damage.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) { random_.Seed(seed); }

  // JSON mostly stays JSON, so that the damage gets past the parser.
  std::string Mutate(const std::string& bytes);
  // Each value is damaged with that chance: it gets an odd value of its own type or of another, or goes missing.
  Json MutateValues(const Json& json, float chance);

  bool Chance(float chance) { return random_.Float() < chance; }

 private:
  std::string MutateBytes(std::string bytes);
  Json Damage(const Json& value);
  Json OddNumber();
  Json OddText(const std::string& text);
  Json OddValue();

  template <class Items>
  auto OneOf(const Items& items) {
    return items[random_.Int(0, static_cast<int>(std::size(items)))];
  }

  RandomSource random_;
};
