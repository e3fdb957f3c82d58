#pragma once

#include "ads/interstitial_ads_base_offer.h"
#include "game/glue/scenes.h"

namespace Daxo::SceneManagement {

class InterstitialAdsOffer final : public ADS::Core::InterstitialAdsBaseOffer {
 public:
  InterstitialAdsOffer() {
    using enum Scenes;
    for (const Scenes scene : {None, MainMenu, RateMeScene, HomeADSBox, Garage})
      Utils::Add(not_allowed_interstitial, scene);
  }

  SceneSet ScenesList() const override { return not_allowed_interstitial; }

 private:
  SceneSet not_allowed_interstitial;
};

}  // namespace Daxo::SceneManagement
