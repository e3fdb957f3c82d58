#pragma once

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Full-screen ads by placement. The SDK loads by itself, so a request only looks whether an ad is there.
class VendorAdsProvider final : public NetworkProvider<VendorAdsProvider>, ConsentListener {
 public:
  static std::string Name() { return AdNetwork::Vendor(); }
  static std::string Version();

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  void OnConsentChanged(bool consent) override;

  std::string gameID;
};

}  // namespace Daxo::ADS::Mediation
