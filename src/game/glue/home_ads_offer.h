#pragma once

#include "game/glue/scene_loader.h"
#include "promo/chest/home_ads_base_offer.h"

namespace Daxo::PopularNotify {

// In this game no scene leads to the chest by itself: it shows once each time it is forced.
class HomeAdsOffer final : public HomeAdsBaseOffer {
 public:
  using HomeAdsBaseOffer::HomeAdsBaseOffer;

  static void ForceShowNextScene() {
    if (const auto offer = SceneLoader::FindOffer<HomeAdsOffer>()) return offer->SetForceShow(true);
    SceneLoader::AddOffer(std::make_shared<HomeAdsOffer>(true));
  }

  SceneManagement::SceneSet ScenesList() const override { return home_ads_after_end; }
  std::string OfferScene() const override { return Utils::NameOf(Scenes::HomeADSBox); }
  float Interval(const std::string& /*current_scene*/) const override { return std::numeric_limits<float>::max(); }

 private:
  SceneManagement::SceneSet home_ads_after_end;
};

}  // namespace Daxo::PopularNotify
