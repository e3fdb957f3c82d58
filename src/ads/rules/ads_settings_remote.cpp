/*
 * Lays the remote settings over the current ad rules and answers questions about them. The getters
 * call Follow first, so whichever runs first subscribes to updates and does the first Refresh.
 * Later updates come through UpdateRemoteSettings, which refreshes the delays and the blacklist
 * before it has the ad types looked at again.
 */
#include <algorithm>

#include "ads/rules/ads_settings.h"
#include "framework/basement/ads/ads_interop.h"
#include "platform/core/per_launch.h"
#include "platform/device/remote_settings.h"
#include "platform/storage/text.h"

namespace Daxo::ADS::AdsSettings::Remote {
namespace {

struct State {
  void OnFirstUse() {
    RemoteSettings::Updated() += &UpdateRemoteSettings;
    Refresh();
  }

  std::vector<std::string> blacklist_networks;
};

State& Follow() { return PerLaunch<State>(); }

int WholeSeconds(float seconds) {
  // A server may send a number that no int holds.
  constexpr float kLongest = 1e9f;
  // Converting a float that is out of int's range is undefined, so the clamp comes first. The
  // fraction is dropped: 29.9 gives 29.
  return static_cast<int>(std::clamp(seconds, -kLongest, kLongest));
}

}  // namespace

void Refresh() {
  Core::AdsSettingsData& rules = *settings();
  // The current value is its own fallback, so a delay without a remote key stays as it is, cut to
  // whole seconds.
  rules.interstitial_delay = static_cast<float>(GetInterstitialInterval(WholeSeconds(rules.interstitial_delay)));
  rules.rewarded_video_delay = GetRewardedVideoInterval(WholeSeconds(rules.rewarded_video_delay));
  Follow().blacklist_networks = Strings::Split(RemoteSettings::GetText("blacklist_ads"), ',');
  // Entries made only of spaces survive this and are trimmed by the reader of the list.
  std::erase(Follow().blacklist_networks, "");
}

void UpdateRemoteSettings() {
  Refresh();
  AdsInterop::RefreshAdTypesStatus();
}

int GetInterstitialInterval(int fallback) {
  Follow();
  return RemoteSettings::GetInt("delay_ad_intertitial", fallback);
}

float GetRewardedVideoInterval(int fallback) {
  Follow();
  return static_cast<float>(RemoteSettings::GetInt("delay_ad_rewarded", fallback));
}

const std::vector<std::string>& networksBlacklist() { return Follow().blacklist_networks; }

bool IsAdTypeEnabled(AdType type, bool fallback) {
  Follow();
  switch (type) {
    case AdType::Small:
      return RemoteSettings::GetBool("use_ad_banner", fallback);
    case AdType::Interstitial:
      return RemoteSettings::GetBool("use_ad_interstitial", fallback);
    case AdType::Rewarded:
      return RemoteSettings::GetBool("use_ad_rewarded", fallback);
    default:
      return fallback;
  }
}

bool IsCollectResponseInfo() {
  Follow();
  return RemoteSettings::GetBool("analytics_response_info");
}

}  // namespace Daxo::ADS::AdsSettings::Remote
