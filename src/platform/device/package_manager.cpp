/*
 * Tells whether an app can be launched by looking for its bundle among the device's installed
 * apps.
 */
#include "platform/device/package_manager.h"

#include <algorithm>

#include "platform/device/device.h"

bool PackageManager::CanLaunch(const std::string& bundle) {
  Plugins::Enter(kName, "getLaunchIntentForPackage", {bundle});
  return std::ranges::count(Device::Facts().installedApps, bundle) > 0;
}
