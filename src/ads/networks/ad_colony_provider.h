#pragma once

#include <atomic>
#include <set>

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Full-screen ads by zone. It gathers the zones of all its entries, since the SDK is configured only once.
class AdColonyProvider final : public NetworkProvider<AdColonyProvider>, ConsentListener {
 public:
  static std::string Name() { return AdNetwork::AdColony; }
  static std::string Version() { return "3.3.11"; }

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  void OnConsentChanged(bool consent) override;
  void OnNativeDebugChanged(bool debug) override;

  std::set<std::string> all_zones;
  std::string app_id;
  std::atomic<bool> configured_ = false;
};

}  // namespace Daxo::ADS::Mediation
