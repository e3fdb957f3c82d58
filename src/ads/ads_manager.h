#pragma once

namespace Daxo {

namespace ADS {
class BaseBannerLifecycle;
}

// The game's way to advertising. There is no mediation behind it yet, and so no show interval and no banner.
class AdsManager {
 public:
  // Every request ends in exactly one closed event of the ads bridge. True when an ad is on screen.
  static bool ShowInterstitial(bool ignore_delay = false);
  static void ResetLastInterstitialTime() {}

  static ADS::BaseBannerLifecycle* smallBannerLifecycle() { return nullptr; }
  static void HideSmallBanner();
};

}  // namespace Daxo
