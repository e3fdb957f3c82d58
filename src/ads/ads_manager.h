#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/units/i_ad_status.h"
#include "framework/basement/ads/ads_interop.h"

namespace Daxo {

namespace ADS {
class IMediationInfo;
namespace Core {
class SmallBannerAdLifecycle;
}
}  // namespace ADS

// The game's way to advertising. A full-screen request that is refused raises its closed event in the next frame, so
// that whoever waits for the ad always goes on.
class AdsManager {
 public:
  using AdType = ADS::AdType;
  using AdTypeFlags = ADS::Core::AdTypeFlags;

  static constexpr char kAnalyticsEvent[] = "Daxo_AdEvent";

  // For any thread. The first writes only in ads debug mode.
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  // Rewarded ads are the player's own choice: they stay on, and do not count as ads being enabled.
  static bool IsAdsEnabled();
  static void SetAdsEnabled(bool enabled);
  static bool IsAdsEnabled(AdTypeFlags types) { return HasFlag(AdsInterop::GetEnabledAdTypes(), types); }
  static void EnableAdTypes(AdTypeFlags types) { AdsInterop::EnableAdTypes(AdsInterop::GetEnabledAdTypes() | types); }
  static void DisableAdTypes(AdTypeFlags types) { AdsInterop::EnableAdTypes(AdsInterop::GetEnabledAdTypes() & ~types); }
  static bool IsAdsProcessing(AdType type);
  static SafeEvent<AdType, bool>& OnAdsEnabled() { return AdsInterop::OnAdsEnabled(); }

  static bool IsAdReady(AdType type);
  static bool IsInterstitialReady() { return IsAdReady(AdType::Interstitial); }
  static bool IsRewardedReady() { return IsAdReady(AdType::Rewarded); }

  // For the debug views. The lists are in waterfall order; a unit that is not made yet is null.
  static std::vector<ADS::IAdStatus*> GetAdStatus(AdType type);
  static std::vector<const ADS::IMediationInfo*> GetAdOrder(AdType type);
  static std::string GetInfoLastActiveAd(AdType type);
  static SafeEvent<ADS::IAdStatus&>& OnStatusChanged();
  // Ignores the intervals. Naming a network bypasses the bridge, so the game does not pause.
  static bool Show(AdType type, const std::string& network = "");

  // True when an interstitial is on screen afterwards.
  static bool ShowInterstitial(bool ignore_delay = false);
  static bool IsDisplayedInterstitial() { return AdsInterop::interstitial_shown(); }
  // The intervals count game time from the last close.
  static float GetInterDelayLeft();
  static bool IsInterDelayPassed();
  static void ResetLastInterstitialTime();
  static void SetInterDelayDone();
  static LockedEvent<>& OnInterstitialShown() { return AdsInterop::OnInterstitialShown(); }
  static SafeEvent<>& OnInterstitialClosed() { return AdsInterop::OnInterstitialClosed(); }

  static bool ShowRewardedVideoAd(bool ignore_delay = false);
  // One of the callbacks runs later, unless the answer is false.
  static bool TryShowRewardedVideoAd(Action successful, Action fail, bool ignore_delay = false);
  // An interstitial earns the reward too. When neither can show, `fail` runs at once.
  static bool ShowRewardedElseInterAd(Action successful, Action fail);
  static bool IsDisplayedRewardedVideo() { return AdsInterop::rewarded_shown(); }
  static float GetRewardedDelayLeft();
  static bool IsRewardedDelayPassed();
  static void ResetLastRewardedTime();
  static void SetRewardedDelayDone();
  static LockedEvent<>& OnRewardedShown() { return AdsInterop::OnRewardedShown(); }
  static LockedEvent<>& OnRewardedComplete() { return AdsInterop::OnRewardedCompleted(); }
  static SafeEvent<>& OnRewardedClosed() { return AdsInterop::OnRewardedClosed(); }

  // There is a default one until the game sets its own. Without one, the operations below that act only say so in the
  // ads log, and the queries answer for a hidden standard banner at the bottom centre.
  static ADS::Core::SmallBannerAdLifecycle* smallBannerLifecycle();
  static void SetSmallBannerLifecycle(std::unique_ptr<ADS::Core::SmallBannerAdLifecycle> lifecycle);
  static void HideSmallBanner();
  static void ShowSmallBanner(ADS::AdPosition ad_pos = ADS::AdPosition::Undefined);
  static void RefreshSmallBannerForCurrentScene();
  static void RefreshSmallBanner(ADS::AdPosition ad_pos, ADS::AdSize ad_size);
  static bool GetBannerVisible();
  static ADS::AdPosition GetAdPos();
  static ADS::AdSize GetAdSize();
  // Zero while there is no banner.
  static Vec2 GetBannerSizeInPX();

  // For the units and the managers, ahead of the bridge's own events.
  static void ChangeAdStatus(ADS::IAdStatus& status) { OnStatusChanged().Invoke(status); }
  static void RewardedComplete();
  static void RewardedClosed();
  static void InterstitialFailed();
};

}  // namespace Daxo
