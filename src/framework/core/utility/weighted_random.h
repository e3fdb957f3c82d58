#pragma once

#include <vector>

// Picks an index with a chance in proportion to its weight; -1 when there are none.
namespace Daxo::WeightedRandom {

// Running totals of the weights, as shares of their sum.
std::vector<float> CalcLookups(const std::vector<float>& weights);
int PrecalculatedRandomW(const std::vector<float>& lookups);
int RandomW(const std::vector<float>& weights);

}  // namespace Daxo::WeightedRandom
