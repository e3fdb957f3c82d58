#pragma once

#include "framework/core/offers/i_scene_offer.h"

namespace Daxo::ADS::Core {

// Asks for an interstitial when a scene is left, unless ScenesList names that scene.
class InterstitialAdsBaseOffer : public SceneManagement::ISceneOffer {
 public:
  bool IsEmpty() const override { return ScenesList().empty(); }
  bool IsValid() const override { return true; }
  // After all other offers.
  int priority() const override { return -300; }
  std::string OfferScene() const override { return ""; }
  SceneManagement::OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;

 protected:
  virtual bool CanBeShown(const std::string& current_scene) const { return !ScenesList().contains(current_scene); }
  // True skips the interval.
  virtual bool IsForceShow(const std::string& /*current_scene*/) const { return false; }
  virtual void OnShow(const std::string& /*current_scene*/) {}
};

}  // namespace Daxo::ADS::Core
