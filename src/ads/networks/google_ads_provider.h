#pragma once

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Listens to no options: consent and the content filters travel in every request.
class GoogleAdsProvider final : public NetworkProvider<GoogleAdsProvider> {
 public:
  static std::string Name() { return AdNetwork::Admob; }
  static std::string Version() { return "3.18.3"; }

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;
};

}  // namespace Daxo::ADS::Mediation
