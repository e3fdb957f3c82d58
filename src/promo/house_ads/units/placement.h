#pragma once

#include <stdexcept>
#include <string>

#include "ads/units/ad_agent.h"
#include "promo/house_ads/cache/target_ad_manager.h"

namespace Daxo::ADS::TargetAd {

inline constexpr char kHouseAdsVersion[] = "5.0";

// What an entry of the rules asks one unit to show.
struct Placement {
  Placement(std::string app, std::string variant, std::string entry)
      : alias(std::move(app)), suffix(std::move(variant)), label(std::move(entry)) {
    if (alias.empty()) throw std::invalid_argument("Empty settings");
  }

  bool isSingleShow() const { return alias != TargetAdManager::kAnyApp; }

  void ReportFailure(Mediation::AdAgent& unit, int code, const std::string& message) const {
    // A named app that has failed is unlikely to do better soon.
    const float delay = isSingleShow() ? 300 : Mediation::AdAgent::kRetryAfterInterval;
    unit.OnAdFailedToLoad(TargetAdManager::CodeToString(code) + " " + message, delay);
  }

  std::string alias;
  std::string suffix;
  std::string label;
};

}  // namespace Daxo::ADS::TargetAd
