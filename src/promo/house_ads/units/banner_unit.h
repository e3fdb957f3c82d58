#pragma once

#include "promo/house_ads/flows/banner_content.h"
#include "promo/house_ads/target_ad_provider.h"
#include "promo/house_ads/units/placement.h"
#include "promo/house_ads/views/banner_view.h"

namespace Daxo::ADS::TargetAd {

// Keeps one view and gives it a new app every half minute.
class TargetAdProvider::Banner final : public Mediation::AdBannerAgent, IBannerListener {
 public:
  explicit Banner(Placement placement) : placement_(std::move(placement)) {}

  std::string GetMediationInfo() const override { return kHouseAdsVersion; }
  std::string GetNetwork() const override { return AdNetwork::DaxoTarget; }
  bool IsAdCached() override { return view && AdBannerAgent::IsAdCached(); }
  void Dispose() override;
  void HideAd() override;

 private:
  static constexpr float update_rate = 30;

  void ShowAd() override;
  std::string RequestAd() override;
  void OnAdLoaded(Action OnClick, const std::string& appName, Picture appIcon, Picture installIcon,
                  std::string_view backgroundImage) override;
  void OnAdFailedToLoad(int code, const std::string& message) override;

  void RequestNewBanner();
  void RefreshView();
  void OnDurationDone();
  void OnOrientationChanged();
  void ReportException(const std::exception& error);

  Placement placement_;
  std::unique_ptr<BannerView> view;
  std::shared_ptr<BannerContent> content;
  // The mediation clears its own ready flag before it asks again, as it does after moving the banner.
  bool holdsApp_ = false;
};

}  // namespace Daxo::ADS::TargetAd
