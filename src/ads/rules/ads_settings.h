#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/rules/ads_settings_data.h"
#include "framework/basement/ads/ad_types.h"
#include "platform/core/handler.h"

// The rules in force, and the app-wide ad options. For the main thread, but for IsNativeDebugEnabled and the adding and
// removing of listeners.
namespace Daxo::ADS::AdsSettings {

inline constexpr char resources_main_path[] = "AdsSettings";
inline constexpr char settings_local_cache_file_name[] = "AdsRemoteOrder";
inline constexpr char log_tag[] = "DaxoAds ";
inline constexpr const char* error_tag = log_tag;
inline constexpr char time_stamp_remote_update_prefs[] = "adsremotelasttime";
inline constexpr char last_info_prefs[] = "lastadsinfoshowmediation";
inline constexpr char editor_ad_mode_prefs[] = "useadineditormode";

using Rules = std::shared_ptr<Core::AdsSettingsData>;

// The shipped rules, until others have been loaded.
const Rules& settings();
// The remote settings' intervals hold over those of the new rules.
void SetSettings(Rules rules);
// From the cache, the promo server or the shipped file. After a fall back to the last, `complete` runs again when the
// server has answered.
void Load(Handler<Rules> complete);

// Listeners are not owned, and are not told the present values when they join.
class IOptionsListener {
 public:
  virtual void OnConsentChanged(bool consent) = 0;
  virtual void OnNativeDebugChanged(bool debug) = 0;
  virtual void OnMuteAdSoundsChanged(bool muted) = 0;

 protected:
  // A listener that is destroyed leaves the list.
  ~IOptionsListener();
};

void AddOptionsListener(IOptionsListener* listener);
void RemoveOptionsListener(IOptionsListener* listener);

// Starts a mediation that has been waiting for it.
void SetConsent(bool consent);
bool GetConsent();
bool IsWaitConsentToInitialize();
void SetNativeDebug(bool debug);
bool IsNativeDebugEnabled();
void SetMutedAdSounds(bool muted);
void OnMuteAdSoundsChanged(bool muted);
bool IsMutedAdSounds();

Core::LoadingManagerMode loadingMode();
void SetLoadingMode(Core::LoadingManagerMode mode);
// For testers: a ready ad no longer ends a walk, so every entry gets loaded.
bool forcePrepareAllNetworksMode();
void SetForcePrepareAllNetworksMode(bool on);

// An interval that the remote settings define cannot be changed.
void SetInterstitialInterval(float seconds);
float GetInterstitialInterval();
void SetRewardedVideoInterval(float seconds);
float GetRewardedVideoInterval();

// AdMob, AppLovin, IronSource and the house ads have one.
std::string FindAppIDForNetwork(std::string_view network);
void SetAppIdForNetwork(std::string_view network, std::string appId);
std::string FindDemoAppIDForNetwork(std::string_view network, DevicePlatform platform);
IMediationInfo* FindMediationInfo(std::string_view identifier);
void SetLocation(std::string location);
std::string GetLocation();

// What ads may show.
namespace Content {

class IListener {
 public:
  virtual void OnTaggedForChildrenChanged(bool tagged) = 0;
  virtual void OnDesignedForFamiliesChanged(bool designed) = 0;
  virtual void OnRatingFilterChanged(ContentRating rating) = 0;

 protected:
  ~IListener();
};

void AddFiltersListener(IListener* listener);
void RemoveFiltersListener(IListener* listener);

bool IsTaggedForChildren();
void SetTaggedForChildren(bool tagged);
bool IsDesignedForFamilies();
void SetDesignedForFamilies(bool designed);
ContentRating GetContentRating();
void SetContentRating(ContentRating rating);

}  // namespace Content

// The publisher's switches in the remote settings. They are followed from the first use on.
namespace Remote {

void Refresh();
// Also switches the ad types on and off.
void UpdateRemoteSettings();
int GetInterstitialInterval(int fallback);
float GetRewardedVideoInterval(int fallback);
const std::vector<std::string>& networksBlacklist();
bool IsAdTypeEnabled(AdType type, bool fallback);
bool IsCollectResponseInfo();

}  // namespace Remote
}  // namespace Daxo::ADS::AdsSettings
