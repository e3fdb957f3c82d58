#pragma once

#include "ads/banner/base_banner_lifecycle.h"

namespace Daxo::ADS::Core {

// Shows the standard banner on every scene. A game derives its own, and hands it to
// AdsManager::SetSmallBannerLifecycle.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  bool Refresh(AdPosition ad_pos, AdSize ad_size) override;

 protected:
  bool InternalShow() override;
  void InternalHide() override;
  bool IsInternalEnabled() const override;
  bool IsVisibleOnScene(const std::string&) const override { return true; }
  AdSize GetSizeOnScene(const std::string&) const override { return AdSize::Standard_banner_320x50(); }
};

}  // namespace Daxo::ADS::Core
