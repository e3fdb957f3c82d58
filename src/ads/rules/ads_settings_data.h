#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ads/rules/mediation_info.h"
#include "platform/device/device.h"

namespace Daxo::ADS::Core {

// The mediation rules, as shipped and as the promo server sends them. The fields are named as the JSON keys.
struct AdsSettingsData {
  // Indexes into `providers`, in waterfall order.
  using Order = std::vector<int>;
  static constexpr std::uint8_t kWaitForConsent = 2;

  static AdsSettingsData GetForPlatform(DevicePlatform platform);
  static std::string GetPlatformName(DevicePlatform platform);
  // Throws when the app has no alias.
  static std::string BuildRemoteUrl(const std::string& location, DevicePlatform platform);

  // Marks the fields, so that those which fetched rules leave out can be told from real values.
  void SetEmptyForOverwrite();
  // True when the record holds a list of providers afterwards. A failure may leave it half written.
  bool Overwrite(std::string_view jsonData);
  // Completes these fetched rules from `data`.
  void Overwrite(const AdsSettingsData& data, bool overwriteOrderIfEmpty);
  void OverwriteAdditional(const AdsSettingsData& data);
  // Rules that use house ads always end with the endless ones.
  void AddTargetAdToEnd();

  Order Banner;
  Order Interstitial;
  Order Rewarded;
  std::optional<Mediation::Entries> providers;
  std::string Location;
  std::string admob_app_id;
  std::string applovin_app_id;
  std::string ironsource_app_id;
  std::string target_ad_root;
  // For these three, 1 is yes.
  std::uint8_t children_tagged = 1;
  std::uint8_t for_families = 0;
  std::uint8_t ask_consent = 0;
  ContentRating ratingFilter = ContentRating::None;
  bool debugMode = false;
  float interstitial_delay = 30;
  float rewarded_video_delay = 0;
  LoadingManagerMode loadingMode = LoadingManagerMode::Optimal;

 private:
  void Read(const Json& record);
  bool HasEntries() const { return providers && !providers->empty(); }
  void InheritEntrySettings(const AdsSettingsData& data);
};

}  // namespace Daxo::ADS::Core
