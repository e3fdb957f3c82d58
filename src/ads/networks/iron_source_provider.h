#pragma once

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Its key is kept in the ads settings. Only one entry can have a banner.
class IronSourceProvider final : public NetworkProvider<IronSourceProvider>, ConsentListener {
 public:
  static std::string Name() { return AdNetwork::IronSource; }
  static std::string Version();

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  static bool IsValidOS();

  void OnConsentChanged(bool consent) override;
  void OnNativeDebugChanged(bool debug) override;
};

}  // namespace Daxo::ADS::Mediation
