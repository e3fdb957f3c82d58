#pragma once

#include "promo/house_ads/flows/interstitial_content.h"
#include "promo/house_ads/target_ad_provider.h"
#include "promo/house_ads/units/placement.h"

namespace Daxo::ADS::TargetAd {

// An interstitial or a rewarded ad. The game's time and sound stand still while it is on screen.
class TargetAdProvider::Interstitial final : public Mediation::AdAgent, IInterstitialListener {
 public:
  Interstitial(Placement placement, AdContent content) : placement_(std::move(placement)), content(content) {}

  std::string GetMediationInfo() const override { return kHouseAdsVersion; }
  std::string GetNetwork() const override { return AdNetwork::DaxoTarget; }
  // Closes an ad that is on screen.
  void Dispose() override;

 private:
  void ShowAd() override;
  std::string RequestAd() override;

  void OnAdLoaded() override { AdAgent::OnAdLoaded(); }
  void OnAdFailedToLoad(int code, const std::string& message) override;
  void OnAdClosed() override { Dispose(); }
  void OnAdClicked() override { AdAgent::OnAdClicked(); }
  void OnAdOpened() override { OnAdShown(); }
  void OnVideoCompleted() override { OnAdCompleted(); }

  Placement placement_;
  AdContent content;
  std::shared_ptr<InterstitialContent> handler;
  bool onScreen_ = false;
  float savedTimescale = 1;
  bool savedSoundsPause = false;
};

}  // namespace Daxo::ADS::TargetAd
