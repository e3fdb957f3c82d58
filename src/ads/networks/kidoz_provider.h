#pragma once

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Has no placements, so all the units of one type share one ad. It takes no options.
class KidozProvider final : public NetworkProvider<KidozProvider> {
 public:
  static std::string Name() { return AdNetwork::Kidoz; }
  static std::string Version() { return "0.8.8.3"; }

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  std::string appId;
  std::string appToken;
};

}  // namespace Daxo::ADS::Mediation
