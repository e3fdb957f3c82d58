/*
 * Fills a promo button with an app's data and turns taps into store links. Init can run again and
 * again on the same button as its cell wraps, and Action uses whatever app was set last. Both
 * kinds of button report the tap after opening the link.
 */
#include "promo/panels/promo_buttons.h"

#include "framework/basement/utils/const_settings.h"
#include "platform/core/log.h"
#include "platform/device/links.h"
#include "platform/ui/visuals/image.h"
#include "platform/ui/visuals/label.h"
#include "promo/promo_set/promo_module.h"
#include "promo/promo_set/service_utils.h"

namespace PromoPlugin {

void PromoButton::Init(const PackageData& data, int index) {
  // Stored even if the image or icon is missing, so the cell no longer counts as new. Without an
  // icon the previous picture stays.
  item_index = index;
  app_bundle = data.app_bundle;
  app_alias = data.app_alias;
  auto* img = GetNode().Get<ui::Image>();
  if (!img) {
    Log::Debug("PromoModule: {} image is null", GetNode().name);
  } else if (data.app_icon) {
    img->picture = data.app_icon;
  } else {
    Log::Debug("PromoModule: {} has null icon", app_bundle);
  }
  if (auto* label = GetNode().GetBelow<ui::Label>()) label->text = data.app_name;
}

void PromoButton::Action() {
  // The alias is empty until Init has run, and no link can be built without one.
  if (app_alias.empty()) {
    if (PromoModule::debug()) Log::Error("PromoModule: Action error: package_name is empty");
    return;
  }
  const std::string link =
      Daxo::ConstSettings::GetUTMLink(app_alias, "PromoBox", "daxo_referral", ServiceUtils::GetAppBundle());
  if (link.empty()) return;
  PromoModule::Trace(link);
  Links::Open(link);
  ServiceUtils::ReportTap("MainMenu", app_bundle);
}

void OpenPublishserAccount::Action() {
  Links::Open(GetURL(PromoModule::GetPublisher()));
  ServiceUtils::ReportTap("MoreGames", PromoModule::GetPublisher());
}

std::string OpenPublishserAccount::GetURL(const std::string& acc_alias) {
  // The alias is appended as it stands, with no escaping.
  return (Device::IsIOS() ? ios_market_url : android_market_url) + acc_alias;
}

}  // namespace PromoPlugin
