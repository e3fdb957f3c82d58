/*
 * Lists the offers that RegisterGame hands to the scene loader. Each is named by its type alone,
 * so a new one needs just its header and a row.
 */
#include "app/tables.h"
#include "game/glue/home_ads_offer.h"
#include "game/glue/interstitial_ads_offer.h"
#include "game/glue/sleepless_scene_offer.h"
#include "game/rescue/rateme/rate_me_offer.h"

using Daxo::SceneManagement::InitializeSceneOfferAttribute;

std::vector<InitializeSceneOfferAttribute> MarkedOffers() {
  return {
      InitializeSceneOfferAttribute::On<Daxo::SleeplessSceneOffer>(),
      InitializeSceneOfferAttribute::On<RateMePlugin::RateMeOffer>(),
      InitializeSceneOfferAttribute::On<Daxo::PopularNotify::HomeAdsOffer>(),
      InitializeSceneOfferAttribute::On<Daxo::SceneManagement::InterstitialAdsOffer>(),
  };
}
