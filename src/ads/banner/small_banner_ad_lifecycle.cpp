/*
 * Forwards a banner's refresh, show and hide to the ads bridge, with a refresh going there only
 * after the base class has accepted it.
 */
#include "ads/banner/small_banner_ad_lifecycle.h"

#include "ads/ads_manager.h"

namespace Daxo::ADS::Core {

bool SmallBannerAdLifecycle::Refresh(AdPosition ad_pos, AdSize ad_size) {
  if (!BaseBannerLifecycle::Refresh(ad_pos, ad_size)) return false;
  AdsInterop::RefreshBannerAd(ad_pos, ad_size);
  return true;
}

bool SmallBannerAdLifecycle::InternalShow() { return AdsInterop::ShowBannerAd(); }
void SmallBannerAdLifecycle::InternalHide() { AdsInterop::HideBannerAd(); }

// A lifecycle that AdsManager no longer holds counts as disabled, even while small ads are being
// processed.
bool SmallBannerAdLifecycle::IsInternalEnabled() const {
  return this == AdsManager::smallBannerLifecycle() && AdsManager::IsAdsProcessing(AdType::Small);
}

}  // namespace Daxo::ADS::Core
