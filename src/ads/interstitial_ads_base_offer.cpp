#include "ads/interstitial_ads_base_offer.h"

#include "ads/ads_manager.h"

namespace Daxo::ADS::Core {

using SceneManagement::OfferReply;

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& current_scene, const std::string& /*target_scene*/) {
  if (!CanBeShown(current_scene)) return OfferReply::Skipped;
  if (AdsManager::ShowInterstitial(IsForceShow(current_scene))) OnShow(current_scene);
  // A refused request ends in a closed event too.
  return OfferReply::ShowWithAds;
}

}  // namespace Daxo::ADS::Core
