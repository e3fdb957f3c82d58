#include "ads/ads_manager.h"

#include "framework/basement/ads/ads_interop.h"
#include "framework/basement/events/next_frame_call.h"
#include "platform/core/log.h"

namespace Daxo {

bool AdsManager::ShowInterstitial(bool /*ignore_delay*/) {
  if (AdsInterop::interstitial_shown()) {
    Log::Error("DaxoAds Interstitial ad already displayed");
    return true;
  }
  if (AdsInterop::ShowInterstitialAd()) return true;
  NextFrameCall::Add(&AdsInterop::InterstitialClosed);
  return false;
}

void AdsManager::HideSmallBanner() { AdsInterop::HideBannerAd(); }

}  // namespace Daxo
