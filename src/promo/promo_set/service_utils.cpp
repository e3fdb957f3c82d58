#include "promo/promo_set/service_utils.h"

#include "framework/basement/analytics/analytics_manager.h"
#include "framework/basement/utils/catched_exception.h"
#include "framework/basement/utils/const_settings.h"
#include "platform/core/per_launch.h"
#include "platform/device/package_manager.h"
#include "promo/promo_set/promo_module.h"

namespace PromoPlugin::ServiceUtils {
namespace {

struct State {
  int platform_override = -1;
};

bool IsLeftOut(const PromoItem& item) {
  if (item.app_bundle == GetAppBundle()) return true;
  if (item.GetPromoWeight() <= 0) {
    PromoModule::Trace(item.app_bundle + " PromoWeight is Zero!");
    return true;
  }
  bool installed = false;
  Daxo::Utils::Try("PromoModule filter", [&] { installed = PackageManager::CanLaunch(item.app_bundle); });
  PromoModule::Trace(item.app_bundle + " installed = " + (installed ? "True" : "False"));
  return installed;
}

}  // namespace

void OverridePlatform(int target) { PerLaunch<State>().platform_override = target; }

int GetPlatform() {
  if (const int chosen = PerLaunch<State>().platform_override; chosen >= 0) return chosen;
  return Device::IsIOS() ? IOS_PLATFORM : ANDROID_PLATFORM;
}

std::string GetPlatformName(int p) {
  constexpr const char* kNames[] = {"Android", "IOS", "WP"};
  const int platform = p < 0 ? GetPlatform() : p;
  return platform < std::ssize(kNames) ? kNames[platform] : "";
}

std::string GetAppBundle() { return Daxo::ConstSettings::GetApplicationAlias(); }

std::vector<PromoItem> FilterPromoSets(std::vector<PromoItem> input_set) {
  if (Device::IsEditor() || Device::IsIOS()) return input_set;
  if (!Device::IsAndroid()) return {};
  if (PackageManager::IsAvailable()) {
    std::erase_if(input_set, IsLeftOut);
  } else {
    PromoModule::Trace("PackageManager not found! Filter return full list.");
  }
  return input_set;
}

void ReportTap(const std::string& place, const std::string& value) {
  const std::string platform = Device::IsIOS() ? "IPhonePlayer" : Device::PlatformName();
  Daxo::AnalyticsManager::Log(Daxo::Utils::NameOf(Daxo::AnalyticsEvents::Promo),
                              {{place, value}, {"Platform", platform}});
}

}  // namespace PromoPlugin::ServiceUtils
