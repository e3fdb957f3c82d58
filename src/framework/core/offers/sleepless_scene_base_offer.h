#pragma once

#include <string>

#include "framework/core/offers/i_scene_offer.h"

namespace Daxo::SceneManagement {

// Keeps the screen awake in the listed scenes and lets it sleep in all others.
class SleeplessSceneBaseOffer : public ISceneOffer {
 public:
  bool IsEmpty() const override;
  bool IsValid() const override;
  int priority() const override { return 80; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  std::string OfferScene() const override { return ""; }

  // True for an app whose screen never sleeps, which needs no offer then.
  virtual bool IsNeverSleepScreen() const { return false; }
  virtual bool IsNotSleep(const std::string& target_scene) const { return ScenesList().contains(target_scene); }
  static void SetSleepTimeout(bool neverSleep);
};

}  // namespace Daxo::SceneManagement
