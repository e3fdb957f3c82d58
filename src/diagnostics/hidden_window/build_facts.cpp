/*
 * Puts together the header text from the app's version, ad settings, analytics id, rating and
 * saved notifications. Each part after the first starts with a line break. The window counts those
 * breaks to set the header's height, so a part added without one would run on in the line before
 * it.
 */
#include "diagnostics/hidden_window/build_facts.h"

#include <fmt/core.h>

#include "ads/rules/ads_settings.h"
#include "audio/notifications/native_notifications.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/device/deployment.h"
#include "promo/popularity/popularity_rating.h"

namespace Daxo {
namespace {

constexpr char kEngineVersion[] = "1.0";
constexpr char kFrameworkVersion[] = "5.7.6";

std::string DescribeAds() {
  using namespace ADS::AdsSettings;
  return fmt::format(
      "\nChildren:<b>{}</b>|Ads location:<b>{}</b>|Intr sec:<b>{}</b>|Rwrd sec:<b>{}</b>|LoadMode:<b>{}</b>",
      Content::IsTaggedForChildren() ? "True" : "False", GetLocation(), GetInterstitialInterval(),
      GetRewardedVideoInterval(), Utils::NameOf(loadingMode()));
}

std::string DescribeRating() {
  const auto rating = PopularNotify::PopularityRating::Builder();
  const int position = rating ? rating->GetLastRatingPosition() : -1;
  // Positions 1 to 7 print as numbers. Others, such as 0 or 8, and the -1 used when there is no
  // rating object, print as "Not popular".
  return fmt::format("\nRating:<b>{}</b>", position >= 1 && position <= 7 ? std::to_string(position) : "Not popular");
}

}  // namespace

std::string DescribeBuild() {
  return fmt::format("{}: <b>{}</b>", ConstSettings::GetApplicationAlias(), Deployment::AppVersion()) +
         fmt::format("\nEngine: <b>{}</b> Framework: <b>{}</b>", kEngineVersion, kFrameworkVersion) + DescribeAds() +
         fmt::format("\nGoogle Analytics ID: <b>{}</b>", DaxoSettings::settings().analytics_id()) + DescribeRating() +
         "\n" + NativeNotifications::CallNative<std::string>("getAllSavedNotificationsString");
}

}  // namespace Daxo
