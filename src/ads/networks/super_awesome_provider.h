#pragma once

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Needs no credentials but its placement numbers, and takes no options.
class SuperAwesomeProvider final : public NetworkProvider<SuperAwesomeProvider> {
 public:
  static std::string Name() { return AdNetwork::SuperAwesome; }
  static std::string Version();

  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;
};

}  // namespace Daxo::ADS::Mediation
