#pragma once

#include <limits>
#include <string>

#include "framework/core/offers/i_scene_offer.h"

namespace Daxo::SceneManagement {

// An offer that puts a scene of its own before the one asked for, and then rests for a while. That scene resumes the
// switch with SceneLoaderBase::GetSuspendedSceneName.
class SceneOfferBase : public ISceneOffer {
 public:
  static constexpr float default_interval = 120;

  bool IsEmpty() const override;
  bool IsValid() const override { return true; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) final;

  virtual bool CanBeShown(const std::string& current_scene) const;
  // Seconds of game time.
  virtual float Interval(const std::string& /*current_scene*/) const { return default_interval; }
  virtual OfferReply OnShow(const std::string& current_scene);
  // The offer's scene is being left.
  virtual OfferReply OnClose();

  bool IsDelayShowPassed(const std::string& current_scene) const;
  static bool IsInvalidScenesList(const SceneSet& scenes_list) { return scenes_list.empty(); }
  bool IsInvalidOfferScene(const std::string& scene_name) const;
  bool SceneExistInBuild(const std::string& scene_name) const;
  static std::string target_scene();

  float last_show_time = std::numeric_limits<float>::lowest();
  bool allowOnSameScene = false;
};

}  // namespace Daxo::SceneManagement
