#pragma once

#include "ads/mediation/i_ad_provider.h"
#include "ads/rules/ad_network.h"
#include "ads/rules/ads_settings.h"

namespace Daxo::ADS::TargetAd {

// The settings of an entry: for each type of ad an app, or "any", and the variant of its creative.
struct ServerParamsKit {
  ServerParamsKit() = default;
  explicit ServerParamsKit(const std::string& alias) : banner_alias(alias), inter_alias(alias), reward_alias(alias) {}

  static ServerParamsKit Create(const IMediationInfo& info);
  static ServerParamsKit CreateAny();
  void Read(const Json& record);

  std::string banner_alias;
  std::string banner_suffix;
  std::string inter_alias;
  std::string inter_suffix;
  std::string reward_alias;
  std::string reward_suffix;
};

// The publisher's own ads, as one more network of the mediation.
class TargetAdProvider : public Mediation::IAdProvider, AdsSettings::IOptionsListener {
 public:
  class Banner;
  class Interstitial;

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(Mediation::IAdProviderListener& listener) override;
  // These throw when the entry names no app for that type.
  std::unique_ptr<Mediation::AdBannerAgent> InitBanner(const IMediationInfo& info) override;
  std::unique_ptr<Mediation::AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<Mediation::AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  void OnConsentChanged(bool /*consent*/) override {}
  void OnNativeDebugChanged(bool debug) override;
  void OnMuteAdSoundsChanged(bool /*muted*/) override {}
};

}  // namespace Daxo::ADS::TargetAd

namespace Daxo::ADS::Mediation {

class DaxoTargetProvider final : public TargetAd::TargetAdProvider {
 public:
  static std::shared_ptr<IAdProvider> Create() { return std::make_shared<DaxoTargetProvider>(); }
};

}  // namespace Daxo::ADS::Mediation
