/*
 * Declares the StartApp provider and the parameters it reads from an ads settings record.
 * PrepareSettings() has to find an application ID before InitMain() can start the SDK, and the
 * units are made after that.
 */
#pragma once

#include "ads/networks/common/network_provider.h"

namespace Daxo::ADS::Mediation {

struct StartAppParams {
  void Read(const Json& record);

  // May stay empty; the SDK is then started without an account.
  std::string accountID;
  std::string aplicationID;
};

// Has no placements: each unit gets an ad object of its own from the SDK.
class StartAppProvider final : public NetworkProvider<StartAppProvider>, ConsentListener {
 public:
  static std::string Name() { return AdNetwork::StartApp; }
  static std::string Version() { return "4.0.2"; }

  void PrepareSettings(IMediationInfo& info) override;
  void InitMain(IAdProviderListener& listener) override;
  std::unique_ptr<AdBannerAgent> InitBanner(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitInterstitial(const IMediationInfo& info) override;
  std::unique_ptr<AdAgent> InitRewarded(const IMediationInfo& info) override;

 private:
  void OnConsentChanged(bool consent) override;

  StartAppParams param;
};

}  // namespace Daxo::ADS::Mediation
