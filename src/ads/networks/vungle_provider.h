#pragma once

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Full-screen ads by placement. The SDK takes options and pauses only once it has started.
class VungleProvider final : public NetworkProvider<VungleProvider>, ConsentListener {
 public:
  static std::string Name() { return AdNetwork::Vungle; }
  static std::string Version();

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  void OnSdkStarted(IAdProviderListener& listener);
  void OnConsentChanged(bool consent) override;
  void OnNativeDebugChanged(bool debug) override;
  void OnMuteAdSoundsChanged(bool muted) override;

  std::string appID;
};

}  // namespace Daxo::ADS::Mediation
