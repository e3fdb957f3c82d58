/*
 * Declares the adapter that joins one ad SDK to the mediation, with banner, interstitial and
 * rewarded units. It hears the general options through ConsentListener and the content options
 * directly. Both listener bases are private, so only the class's own code can register it as a
 * listener.
 */
#pragma once

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Its key is kept in the ads settings, and its events reach the units through a table of zones.
class AppLovinProvider final : public NetworkProvider<AppLovinProvider>,
                               ConsentListener,
                               AdsSettings::Content::IListener {
 public:
  static std::string Name() { return AdNetwork::Applovin; }
  static std::string Version() { return "9.6.0"; }

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  void OnConsentChanged(bool consent) override;
  void OnNativeDebugChanged(bool debug) override;
  void OnMuteAdSoundsChanged(bool muted) override;
  void OnTaggedForChildrenChanged(bool forChildren) override;
  // Of the three content callbacks only the child tag has work to do; this one and the rating
  // filter are ignored.
  void OnDesignedForFamiliesChanged(bool) override {}
  void OnRatingFilterChanged(ContentRating) override {}

  bool is_demo = false;
};

}  // namespace Daxo::ADS::Mediation
