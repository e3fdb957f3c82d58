/*
 * Pairs the values of the rules' enums with their text. The unnamed argument only picks the
 * overload, so any value of an enum gives its whole table. Every enumerator has a row, and a new
 * one needs its row added by hand, since the compiler will not ask for it.
 */
#include "ads/rules/ad_enums.h"

namespace Daxo::ADS {

std::span<const EnumName> EnumNames(ContentRating) {
  using enum ContentRating;
  // Must be static: the returned span only points at the array, and a local one would be gone
  // before the caller reads it.
  static constexpr EnumName kNames[] = {{None, "None"}, {G, "G"}, {PG, "PG"}, {T, "T"}, {MA, "MA"}};
  return kNames;
}

// Sits in the enum's own namespace, so a call with a LoadingNetMode finds it by its argument.
std::span<const EnumName> Mediation::EnumNames(LoadingNetMode) {
  using enum LoadingNetMode;
  static constexpr EnumName kNames[] = {
      {Unknown, "Unknown"}, {Default, "Default"}, {SingleRequest, "SingleRequest"}, {SingleCache, "SingleCache"}};
  return kNames;
}

std::span<const EnumName> Core::EnumNames(LoadingManagerMode) {
  using enum LoadingManagerMode;
  static constexpr EnumName kNames[] = {{FastestRequests, "FastestRequests"},
                                        {FastRequests, "FastRequests"},
                                        {Optimal, "Optimal"},
                                        {HighePerformance, "HighePerformance"},
                                        {HighestPerformance, "HighestPerformance"}};
  return kNames;
}

std::span<const EnumName> Core::EnumNames(AdStatus) {
  using enum AdStatus;
  static constexpr EnumName kNames[] = {{Idle, "Idle"},
                                        {Loading, "Loading"},
                                        {Timeout, "Timeout"},
                                        {Error, "Error"},
                                        {Pending, "Pending"},
                                        {InitFailed, "InitFailed"},
                                        {NotSupportedType, "NotSupportedType"},
                                        {Ignored, "Ignored"},
                                        {Skiped, "Skiped"},
                                        {FirstStart, "FirstStart"},
                                        {Cached, "Cached"}};
  return kNames;
}

}  // namespace Daxo::ADS
