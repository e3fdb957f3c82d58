#pragma once

#include "framework/core/offers/scene_offer_base.h"
#include "game/glue/scenes.h"
#include "platform/core/ref.h"

namespace RateMePlugin {

// Puts a scene with the rate-me panel between two real scenes, and resumes the switch once there is an answer.
class RataMeBaseOffer : public Daxo::SceneManagement::SceneOfferBase, public Tracked {
 public:
  int priority() const override { return 50; }
  bool IsEmpty() const override;
  bool CanBeShown(const std::string& current_scene) const override;
  Daxo::SceneManagement::OfferReply OnShow(const std::string& current_scene) override;

 protected:
  virtual bool ExtraConditions(const std::string& /*current*/, const std::string& /*target*/) const { return true; }
  virtual bool IsCanBeShown(const std::string& /*current*/) const { return true; }
  virtual void OnShowDialog(const std::string& /*current*/, const std::string& /*target*/) {}

 private:
  void OnDialogueClosed(bool positive);
};

// Lists no scene, and so is never offered: the shell asks on a screen of its own.
class RateMeOffer : public RataMeBaseOffer {
 public:
  Daxo::SceneManagement::SceneSet ScenesList() const override { return {}; }
  std::string OfferScene() const override { return Daxo::Utils::NameOf(Daxo::Scenes::RateMeScene); }
};

}  // namespace RateMePlugin
