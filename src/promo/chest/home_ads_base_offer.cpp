/*
 * Decides whether the chest may come up at a scene switch and what follows when it closes. A
 * launch from the notification forces the offer, and two flags that last for the launch steer it
 * from outside. Closing ends the force and, except in children's games, tries to show an
 * interstitial.
 */
#include "promo/chest/home_ads_base_offer.h"

#include "ads/ads_manager.h"
#include "audio/notifications/native_notifications.h"
#include "framework/basement/analytics/analytics_manager.h"
#include "platform/core/per_launch.h"
#include "promo/chest/home_children_ads_data.h"

namespace Daxo::PopularNotify {
namespace {

struct Session {
  void OnFirstUse() {
    nextShowByOpenNotify = NativeNotifications::GetLaunchIntent() == HomeAdsBaseOffer::ACTION_OPEN_NOTIFY;
    if (nextShowByOpenNotify) AnalyticsManager::Log(AnalyticsEvents::Notification, "Open game by Push ads");
  }

  bool nextShowByOpenNotify = false;
  bool isSkipInterOnSession = true;
};

}  // namespace

HomeAdsBaseOffer::HomeAdsBaseOffer(bool is_force_show) { SetForceShow(nextShowByOpenNotify() || is_force_show); }

bool& HomeAdsBaseOffer::nextShowByOpenNotify() { return PerLaunch<Session>().nextShowByOpenNotify; }
bool& HomeAdsBaseOffer::isSkipInterOnSession() { return PerLaunch<Session>().isSkipInterOnSession; }

// Taking the force back leaves last_show_time as it is.
void HomeAdsBaseOffer::SetForceShow(bool force) {
  field_force_show = force;
  // Even the largest interval added to this gives no more than 0.
  if (force) last_show_time = std::numeric_limits<float>::lowest();
}

bool HomeAdsBaseOffer::IsEmpty() const { return Device::IsIOS() || IsInvalidOfferScene(OfferScene()); }

// Force replaces only the base class's conditions. Interstitials must still be enabled, and while
// the skip flag is set only children's games pass.
bool HomeAdsBaseOffer::CanBeShown(const std::string& current_scene) const {
  return AdsManager::IsAdsEnabled(AdsManager::AdTypeFlags::Interstitial) &&
         (field_force_show || SceneOfferBase::CanBeShown(current_scene)) &&
         (!isSkipInterOnSession() || HomeChildrenAdsData::isChildrenGame());
}

SceneManagement::OfferReply HomeAdsBaseOffer::OnClose() {
  using enum SceneManagement::OfferReply;
  SceneOfferBase::OnClose();
  field_force_show = false;
  // In a children's game the check stops before any interstitial is asked for. ShowWithAds is the
  // reply only when ShowInterstitial returned true.
  return !HomeChildrenAdsData::isChildrenGame() && AdsManager::ShowInterstitial(true) ? ShowWithAds : Skipped;
}

}  // namespace Daxo::PopularNotify
