#pragma once

#include "framework/core/offers/scene_offer_base.h"

namespace Daxo::PopularNotify {

// Leads a scene switch through the treasure chest when the game was opened from its notification.
class HomeAdsBaseOffer : public SceneManagement::SceneOfferBase {
 public:
  static constexpr char ACTION_OPEN_NOTIFY[] = "NotificationPushAds";

  explicit HomeAdsBaseOffer(bool is_force_show = false);

  // From a launch by the notification until the cards are shown.
  static bool& nextShowByOpenNotify();
  // While set, the chest is for children's games only and needs no interstitial to open.
  static bool& isSkipInterOnSession();

  bool is_force_show() const { return field_force_show; }
  void SetForceShow(bool force);

  int priority() const override { return -100; }
  bool IsValid() const override { return field_force_show || !ScenesList().empty(); }
  bool IsEmpty() const override;
  bool CanBeShown(const std::string& current_scene) const override;
  SceneManagement::OfferReply OnClose() override;

 private:
  bool field_force_show = false;
};

}  // namespace Daxo::PopularNotify
