#pragma once

#include "ads/waterfall/ad_base_manager.h"

// These two tell the waiting game that the ad is gone, whether it closed or failed on screen.
namespace Daxo::ADS::Core {

class InterstitialManager final : public AdBaseManager {
 public:
  InterstitialManager() : AdBaseManager(AdType::Interstitial) {}

  void OnFailedToLoad(AdAgent& unit) override;
  void OnClosed(AdAgent& unit) override;
};

class RewardedManager final : public AdBaseManager {
 public:
  RewardedManager() : AdBaseManager(AdType::Rewarded) {}

  float GetRequestInterval() const override;
  void OnFailedToLoad(AdAgent& unit) override;
  void OnCompleted(AdAgent& unit) override;
  void OnClosed(AdAgent& unit) override;
};

}  // namespace Daxo::ADS::Core
