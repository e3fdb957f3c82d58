#pragma once

#include <string>
#include <vector>

#include "promo/promo_set/promo_data.h"

namespace PromoPlugin::ServiceUtils {

inline constexpr int ANDROID_PLATFORM = 0;
inline constexpr int IOS_PLATFORM = 1;

// A negative target ends the override.
void OverridePlatform(int target);
int GetPlatform();
// Of the running platform when `p` is negative.
std::string GetPlatformName(int p);
std::string GetAppBundle();

// The apps worth promoting on this device.
std::vector<PromoItem> FilterPromoSets(std::vector<PromoItem> input_set);

// The analytics event of a tap on a promotion.
void ReportTap(const std::string& place, const std::string& value);

}  // namespace PromoPlugin::ServiceUtils
