#include "framework/core/utility/weighted_random.h"

#include <algorithm>
#include <numeric>

#include "platform/core/random.h"

namespace Daxo::WeightedRandom {

std::vector<float> CalcLookups(const std::vector<float>& weights) {
  const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
  std::vector<float> lookups;
  float total = 0;
  for (const float weight : weights) lookups.push_back(total += weight / sum);
  return lookups;
}

int PrecalculatedRandomW(const std::vector<float>& lookups) {
  if (lookups.empty()) return -1;
  // Rounding may leave the last total short of 1, so the last place takes whatever is left.
  return static_cast<int>(std::lower_bound(lookups.begin(), lookups.end() - 1, Random::Float()) - lookups.begin());
}

int RandomW(const std::vector<float>& weights) { return PrecalculatedRandomW(CalcLookups(weights)); }

}  // namespace Daxo::WeightedRandom
