#pragma once

#include "framework/basement/ads/ad_types.h"
#include "framework/basement/events/locked_event.h"
#include "framework/basement/events/safe_event.h"

namespace Daxo::ADS::Core {

// What the advertising layer plugs into the bridge.
class IAdsManager {
 public:
  // Both are true when the request was accepted.
  virtual bool ShowAd(AdType type) = 0;
  virtual bool HideAd(AdType type) = 0;
  virtual bool IsEnabled(AdType type) = 0;
  virtual void SetEnabled(AdType type, bool enabled) = 0;
  virtual void SetMutedAdSounds(bool muted) = 0;

 protected:
  // A manager that is destroyed while plugged in is unplugged.
  ~IAdsManager();
};

}  // namespace Daxo::ADS::Core

// The bridge between the code that wants ads and the one ads manager, so that neither depends on the other.
namespace Daxo::AdsInterop {

// Not owned; null until the advertising layer has started.
ADS::Core::IAdsManager* manager();
void SetManager(ADS::Core::IAdsManager* manager);

// The mask is kept across launches.
ADS::Core::AdTypeFlags GetEnabledAdTypes();
void EnableAdTypes(ADS::Core::AdTypeFlags types);
// Pushes the mask to the manager.
void RefreshAdTypesStatus();

bool IsMutedAdSounds();
void SetMutedAdSounds(bool muted);

bool ShowBannerAd(bool not_used_arg = false);
void HideBannerAd();
void RefreshBannerAd(ADS::AdPosition ad_pos, ADS::AdSize ad_size);

// A refused show raises no event at all. An accepted one hides the overlay views until it has closed.
bool ShowInterstitialAd();
bool ShowRewarded();
// Still true inside the handlers of the closed event.
bool interstitial_shown();
bool rewarded_shown();

// For the manager to call.
void InterstitialClosed();
void RewardedCompleted();
void RewardedClosed();

LockedEvent<bool>& OnShowBannerAd();
LockedEvent<>& OnHideBannerAd();
SafeEvent<ADS::AdPosition, ADS::AdSize>& OnRefreshBannerAd();
SafeEvent<ADS::AdType, bool>& OnAdsEnabled();
LockedEvent<>& OnInterstitialShown();
SafeEvent<>& OnInterstitialClosed();
LockedEvent<>& OnRewardedShown();
LockedEvent<>& OnRewardedCompleted();
SafeEvent<>& OnRewardedClosed();

}  // namespace Daxo::AdsInterop
