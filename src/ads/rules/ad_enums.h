#pragma once

#include <cstdint>

#include "framework/basement/utils/enum_names.h"

// The rules carry these as numbers, so the values are fixed.
namespace Daxo::ADS {

enum class ContentRating { None = 0, G = 1, PG = 2, T = 3, MA = 4 };
std::span<const EnumName> EnumNames(ContentRating);

namespace Mediation {

// How the entries of one network share it within a manager.
enum class LoadingNetMode {
  Unknown = 0,
  Default = 1,        // each requests by itself
  SingleRequest = 2,  // one loads at a time
  SingleCache = 3,    // and keeps the network until its ad has closed or failed
};
std::span<const EnumName> EnumNames(LoadingNetMode);

}  // namespace Mediation

namespace Core {

// The pace of requests.
enum class LoadingManagerMode {
  FastestRequests = 0,
  FastRequests = 1,
  Optimal = 2,
  HighePerformance = 3,
  HighestPerformance = 4,
};
std::span<const EnumName> EnumNames(LoadingManagerMode);

// Of an ad unit, and of a network.
enum class AdStatus : std::uint8_t {
  Idle = 0,  // may request, or holds an ad
  Loading = 1,
  Timeout = 2,
  Error = 3,
  Pending = 4,  // the network is not ready
  InitFailed = 5,
  NotSupportedType = 6,
  Ignored = 7,  // switched off by hand while pending
  Skiped = 8,   // switched off by hand
  FirstStart = 9,
  Cached = 10,  // reserved; counts as ready
};
std::span<const EnumName> EnumNames(AdStatus);

}  // namespace Core

using Core::AdStatus;

}  // namespace Daxo::ADS
