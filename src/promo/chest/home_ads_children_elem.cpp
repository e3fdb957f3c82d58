/*
 * Runs one card from its closed side to the store page. The first tap starts a routine that
 * narrows the card to its edge, changes the picture there and widens it again; once open, a tap
 * goes to the store instead. A card whose app has not arrived turns back unchanged and can be
 * tapped again.
 */
#include "promo/chest/home_ads_children_elem.h"

#include <cmath>

#include "audio/notifications/native_notifications.h"
#include "framework/basement/utils/const_settings.h"
#include "platform/device/links.h"
#include "platform/scene/clock.h"
#include "promo/chest/home_ads_base_offer.h"
#include "promo/promo_set/service_utils.h"

namespace Daxo::PopularNotify {
namespace {

constexpr float kSecondsBeforeTurn = 0.2f;
constexpr float kDegreesPerSecond = 720;
constexpr float kEdgeOn = 90;
constexpr float kGlassAlpha = 170.0f / 255;

}  // namespace

void HomeAdsChildrenElem::Init(const Picture& marketSprite, const Picture& closedSprite, const Picture& openedSprite,
                               bool isReadyToOpen) {
  // Every call adds another tap handler, so a card is to be initialised once.
  button->tapped += {this, &HomeAdsChildrenElem::OnPointerClick};
  button->interactable = isReadyToOpen;
  marketIcon->picture = marketSprite;
  marketIcon->color = marketSprite ? kWhite : kClear;
  panelIcon->picture = closedSprite;
  openSprite = openedSprite;
}

void HomeAdsChildrenElem::SetContent(const std::string& alias, const Picture& icon) {
  // The alias is set only together with an icon, so an empty targetAlias means a card without
  // content.
  if (!icon || !gameIcon) {
    GetNode().Hide();
    return;
  }
  gameIcon->picture = icon;
  targetAlias = alias;
}

void HomeAdsChildrenElem::OnPointerClick() {
  if (open_) return OpenMarket();
  // Off during the turn, or a second tap would start a second routine.
  button->interactable = false;
  Run(OpenContentAction());
}

void HomeAdsChildrenElem::OpenMarket() {
  // A refusal leaves the button on for another try; without a handler the way is free.
  if (OnOpenMarket && !OnOpenMarket(targetAlias)) return;
  button->interactable = false;
  const bool byNotification = NativeNotifications::GetLaunchIntent() == HomeAdsBaseOffer::ACTION_OPEN_NOTIFY;
  const std::string key = byNotification ? "ChildrenBoxPush" : "ChildrenBox";
  PromoPlugin::ServiceUtils::ReportTap(key, targetAlias);
  Links::Open(ConstSettings::GetUTMLink(targetAlias, key, "daxo_referral", ConstSettings::GetApplicationAlias()));
}

Routine HomeAdsChildrenElem::OpenContentAction() {
  co_await Seconds(kSecondsBeforeTurn);
  // At 720 degrees a second each half takes 0.125 seconds. A frame of 1/60 second turns the card
  // by 12 degrees.
  for (float turn = 0; turn < kEdgeOn; turn += kDegreesPerSecond * Clock::Delta()) {
    SetTurn(turn);
    co_await NextFrame();
  }
  // Decided once: an icon that arrives on the way back must not make a card open that still shows its back.
  const bool hasContent = !targetAlias.empty();
  if (hasContent) {
    panelIcon->picture = openSprite;
    contentGroup->alpha = 1;
    glassIcon->color = kWhite.WithAlpha(kGlassAlpha);
  }
  // The angle runs back to 0 instead of on to 180, where the cosine of -1 would mirror the new
  // side.
  for (float turn = kEdgeOn; turn > 0; turn -= kDegreesPerSecond * Clock::Delta()) {
    SetTurn(turn);
    co_await NextFrame();
  }
  SetTurn(0);
  button->interactable = true;
  if (!hasContent) co_return;
  lightParticle->GetNode().Show();
  // Set before the call, so that a handler asking isOpen() already hears yes.
  open_ = true;
  OnOpenCard();
}

void HomeAdsChildrenElem::SetTurn(float degrees) { GetNode().SetScale({std::cos(degrees * kPi / 180), 1}); }

}  // namespace Daxo::PopularNotify
