/*
 * Translates calls with older signatures into AdsManager calls, ignoring the leading flag and
 * keeping no state of its own.
 */
#pragma once

#include "ads/ads_manager.h"

namespace Daxo {

// The facade in the form that older callers know.
class ManagerGoogle final : public AdsManager {
 public:
  static bool IsAdmobEnabled() { return IsAdsEnabled(); }
  // The base must be named here: this overload hides the one without arguments.
  static void HideSmallBanner(bool /*not_used_arg*/) { AdsManager::HideSmallBanner(); }
  static void ShowSmallBanner(bool /*not_used_arg*/, ADS::AdPosition ad_pos = ADS::AdPosition::Undefined) {
    AdsManager::ShowSmallBanner(ad_pos);
  }
  static bool ShowInterstitial(bool /*not_used_arg*/, bool ignore_delay) {
    return AdsManager::ShowInterstitial(ignore_delay);
  }
  // Unlike ShowInterstitial, it drops the answer, so the caller can't tell whether an ad was
  // shown.
  static void ShowFullscreenBanner(bool /*not_used_arg*/ = false, bool ignore_delay = false) {
    AdsManager::ShowInterstitial(ignore_delay);
  }
  static bool ShowRewardedVideoAd(bool /*not_used_arg*/, bool ignore_delay) {
    return AdsManager::ShowRewardedVideoAd(ignore_delay);
  }
};

}  // namespace Daxo
