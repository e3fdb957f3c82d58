#pragma once

#include "ads/mediation/i_ad_provider.h"
#include "ads/rules/ads_settings.h"
#include "platform/scene/component.h"

namespace Daxo::ADS::Mediation {

// A fake network for trying the mediation out. Its ads are debug buttons.
class DummyProvider final : public Component,
                            public IAdProvider,
                            AdsSettings::IOptionsListener,
                            AdsSettings::Content::IListener {
 public:
  static std::shared_ptr<IAdProvider> Create();

  // The chance that a load fails, from 0 to 1.
  float fail_percent = 0;
  // Real seconds until a request is answered.
  float request_delay = 0;

  void PrepareSettings(IMediationInfo&) override {}
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  void OnConsentChanged(bool consent) override;
  void OnNativeDebugChanged(bool debug) override;
  void OnMuteAdSoundsChanged(bool muted) override;
  void OnTaggedForChildrenChanged(bool tagged) override;
  void OnDesignedForFamiliesChanged(bool designed) override;
  void OnRatingFilterChanged(ContentRating rating) override;

  IAdProviderListener* listener_ = nullptr;
};

}  // namespace Daxo::ADS::Mediation
