/*
 * Lists the start-up methods that BootGame runs in two rounds, one on each side of loading the
 * boot scene. The row marked before_all belongs to the first round and the others to the second.
 * The order of the rows counts, so a method that relies on another's subscription or set-up has to
 * stand in the right place relative to it.
 */
#include "ads/mediation/mediation_manager.h"
#include "app/tables.h"
#include "framework/core/localization/localization_resources.h"
#include "framework/core/menus/quality_settings_menu.h"
#include "framework/core/pause/pause_manager.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "framework/core/version/check_version_module.h"
#include "game/glue/analytics/analytics_sdk.h"
#include "game/glue/analytics/google_analytics.h"
#include "game/glue/small_banner_lifecycle.h"
#include "game/glue/tween_init.h"
#include "promo/popularity/popularity_rating.h"
#include "promo/promo_set/promo_module.h"

std::vector<Daxo::AwakeStaticAttribute> StartUpMethods() {
  using namespace Daxo;
  return {
      {&AnalyticsLog::GoogleAnalytics::StaticAwake, /*before_all=*/true},
      {&AnalyticsLog::AnalyticsSdk::Subscribe},
      {&QualitySettingsMenu::StaticAwake},
      {&CheckVersionModule::StaticAwake},
      {&TweenInit::InitDefault},
      {&Localization::InitLocalization::Init},
      {&ADS::Core::MediationManager::StaticAwake},
      {&ADS::SmallBannerLifecycle::StaticAwake},
      // Ahead of the loader, so that a closing ad restarts game time before the next screen is set up.
      {&PauseManager::Subscribe},
      {&SceneManagement::SceneLoaderBase::StaticAwake},
      {&PromoPlugin::PromoModule::StaticAwake},
      {&PopularNotify::PopularityRating::InitDefault},
  };
}
