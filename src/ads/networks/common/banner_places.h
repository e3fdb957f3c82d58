#pragma once

#include <optional>

#include "framework/basement/ads/ad_types.h"
#include "platform/sdk/ad_sdk.h"

// A position in the terms of the SDKs, or nothing when they lack it.
namespace Daxo::ADS::Mediation {

std::optional<BannerEdge> EdgeOf(AdPosition position);
std::optional<BannerPlace> PlaceOf(AdPosition position);

}  // namespace Daxo::ADS::Mediation
