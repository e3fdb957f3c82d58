#include "framework/basement/ads/ads_interop.h"

#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/views/ordered_views_manager.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/storage/prefs.h"

namespace Daxo {

ADS::Core::IAdsManager::~IAdsManager() {
  if (AdsInterop::manager() == this) AdsInterop::SetManager(nullptr);
}

namespace AdsInterop {
namespace {

using ADS::AdType;
using ADS::Core::AdTypeFlags;

constexpr char kLogPrefix[] = "AdsInterop";
constexpr char kEnabledAdsKey[] = "typesadsavailable";

// An interstitial and a rewarded ad cover the screen in the same way.
struct FullScreenAd {
  bool Show() {
    if (!manager() || !manager()->ShowAd(type)) return false;
    onScreen = true;
    OrderedViewsManager::SetVisibility(false);
    shown.RaiseGuarded(kLogPrefix);
    return true;
  }

  void Close() {
    closed.Invoke();
    OrderedViewsManager::SetVisibility(true);
    onScreen = false;
  }

  const AdType type;
  bool onScreen = false;
  LockedEvent<> shown{};
  SafeEvent<> closed{};
};

struct State {
  ADS::Core::IAdsManager* manager = nullptr;
  bool isAdMuted = false;
  FullScreenAd interstitial{AdType::Interstitial};
  FullScreenAd rewarded{AdType::Rewarded};
  LockedEvent<> rewardedCompleted;
  LockedEvent<bool> bannerShown;
  LockedEvent<> bannerHidden;
  SafeEvent<ADS::AdPosition, ADS::AdSize> bannerRefreshed;
  SafeEvent<AdType, bool> adTypeEnabled;
};

struct Mask {
  AdTypeFlags enabledAds =
      static_cast<AdTypeFlags>(Prefs::GetInt(kEnabledAdsKey, static_cast<int>(AdTypeFlags::Everything)));
};

State& Bridge() { return PerLaunch<State>(); }

// The manager may refuse, so it is asked again before anyone is told.
void CallEnableManager(AdTypeFlags flag, AdType type) {
  const bool was = manager()->IsEnabled(type);
  manager()->SetEnabled(type, HasFlag(GetEnabledAdTypes(), flag));
  if (manager()->IsEnabled(type) != was) OnAdsEnabled().Invoke(type, !was);
}

}  // namespace

ADS::Core::IAdsManager* manager() { return Bridge().manager; }
void SetManager(ADS::Core::IAdsManager* manager) { Bridge().manager = manager; }

AdTypeFlags GetEnabledAdTypes() { return PerLaunch<Mask>().enabledAds; }

void EnableAdTypes(AdTypeFlags types) {
  if (std::exchange(PerLaunch<Mask>().enabledAds, types) != types) {
    Prefs::SetInt(kEnabledAdsKey, static_cast<int>(types));
    NextFrameCall::SavePrefs();
  }
  RefreshAdTypesStatus();
}

void RefreshAdTypesStatus() {
  if (!manager()) {
    Log::Error("Manager is null");
    return;
  }
  CallEnableManager(AdTypeFlags::Small, AdType::Small);
  CallEnableManager(AdTypeFlags::Interstitial, AdType::Interstitial);
  CallEnableManager(AdTypeFlags::Rewarded, AdType::Rewarded);
  CallEnableManager(AdTypeFlags::Native, AdType::Native);
}

bool IsMutedAdSounds() { return Bridge().isAdMuted; }

void SetMutedAdSounds(bool muted) {
  Bridge().isAdMuted = muted;
  if (manager()) manager()->SetMutedAdSounds(muted);
}

bool ShowBannerAd(bool not_used_arg) {
  if (!manager() || !manager()->ShowAd(AdType::Small)) return false;
  OnShowBannerAd().RaiseGuarded(kLogPrefix, not_used_arg);
  return true;
}

void HideBannerAd() {
  if (manager() && manager()->HideAd(AdType::Small)) OnHideBannerAd().RaiseGuarded(kLogPrefix);
}

void RefreshBannerAd(ADS::AdPosition ad_pos, ADS::AdSize ad_size) { OnRefreshBannerAd().Invoke(ad_pos, ad_size); }

bool ShowInterstitialAd() { return Bridge().interstitial.Show(); }
bool ShowRewarded() { return Bridge().rewarded.Show(); }
bool interstitial_shown() { return Bridge().interstitial.onScreen; }
bool rewarded_shown() { return Bridge().rewarded.onScreen; }

void InterstitialClosed() { Bridge().interstitial.Close(); }
void RewardedCompleted() { OnRewardedCompleted().RaiseGuarded(kLogPrefix); }
void RewardedClosed() { Bridge().rewarded.Close(); }

LockedEvent<bool>& OnShowBannerAd() { return Bridge().bannerShown; }
LockedEvent<>& OnHideBannerAd() { return Bridge().bannerHidden; }
SafeEvent<ADS::AdPosition, ADS::AdSize>& OnRefreshBannerAd() { return Bridge().bannerRefreshed; }
SafeEvent<AdType, bool>& OnAdsEnabled() { return Bridge().adTypeEnabled; }
LockedEvent<>& OnInterstitialShown() { return Bridge().interstitial.shown; }
SafeEvent<>& OnInterstitialClosed() { return Bridge().interstitial.closed; }
LockedEvent<>& OnRewardedShown() { return Bridge().rewarded.shown; }
LockedEvent<>& OnRewardedCompleted() { return Bridge().rewardedCompleted; }
SafeEvent<>& OnRewardedClosed() { return Bridge().rewarded.closed; }

}  // namespace AdsInterop
}  // namespace Daxo
