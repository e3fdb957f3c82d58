/*
 * Installs the game's own rules for the small banner and answers them from the GameManager. While
 * there is no GameManager, the banner counts as hidden and its position is bottom centre.
 */
#include "game/glue/small_banner_lifecycle.h"

#include "ads/ads_manager.h"
#include "framework/basement/agents/awake_static.h"
#include "game/shell/screens/game_manager.h"

namespace Daxo::ADS {

void SmallBannerLifecycle::StaticAwake() {
  AwakeStatic::Done();
  AdsManager::SetSmallBannerLifecycle(std::make_unique<SmallBannerLifecycle>());
}

bool SmallBannerLifecycle::IsVisibleOnScene(const std::string& /*scene_name*/) const {
  return GameManager::Instance && GameManager::Instance->IsBannerVisibleForCurrent();
}

AdPosition SmallBannerLifecycle::GetPositionOnScene(const std::string& /*scene_name*/) const {
  return GameManager::Instance ? GameManager::Instance->GetBannerPositionForTarget() : AdPosition::Bottom_Centered;
}

}  // namespace Daxo::ADS
