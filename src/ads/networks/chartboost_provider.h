#pragma once

#include <mutex>

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

// Full-screen ads by named location. The SDK takes options only once it has started.
class ChartboostProvider final : public NetworkProvider<ChartboostProvider>, ConsentListener {
 public:
  static std::string Name() { return AdNetwork::Chartboost; }
  static std::string Version() { return "7.3.0"; }

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  void ApplyOptionsAtStart();
  void OnConsentChanged(bool consent) override;
  void OnNativeDebugChanged(bool debug) override;
  void OnMuteAdSoundsChanged(bool muted) override;

  std::string app_id;
  std::string app_signature;

  // The start is reported on a thread that may not read the ads settings, so the options wait here.
  std::mutex mutex_;
  bool started_ = false;
  bool consent_ = false;
  bool muted_ = false;
};

}  // namespace Daxo::ADS::Mediation
