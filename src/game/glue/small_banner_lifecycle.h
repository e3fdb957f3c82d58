#pragma once

#include "ads/banner/small_banner_ad_lifecycle.h"

namespace Daxo::ADS {

// The game's screens share one scene, so the shell is asked and the scene's name ignored.
class SmallBannerLifecycle final : public Core::SmallBannerAdLifecycle {
 public:
  static void StaticAwake();

 private:
  bool IsVisibleOnScene(const std::string& scene_name) const override;
  AdPosition GetPositionOnScene(const std::string& scene_name) const override;
};

}  // namespace Daxo::ADS
