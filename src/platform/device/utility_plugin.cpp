/*
 * Answers pixel and installed-app queries from the device's facts, after passing each call and its
 * arguments through Plugins::Enter.
 */
#include "platform/device/utility_plugin.h"

#include <algorithm>

#include "platform/device/deployment.h"
#include "platform/device/device.h"
#include "platform/device/plugins.h"
#include "platform/storage/text.h"

namespace {

// The app itself counts as installed even when the facts do not list it.
bool IsInstalled(const std::string& bundle) {
  return bundle == Deployment::AppId() || std::ranges::count(Device::Facts().installedApps, bundle) > 0;
}

}  // namespace

namespace UtilityPlugin {

float ConvertDpToPixel(float dp) {
  Plugins::Enter(kName, "convertDpToPixel", {dp});
  // At 160 dpi one dp is one pixel, so 10 dp at 320 dpi gives 20.
  return dp * Device::Facts().dpi / 160;
}

int HasInstalled(const std::string& bundle) {
  Plugins::Enter(kName, "hasInstalled", {bundle});
  return IsInstalled(bundle) ? 1 : 0;
}

std::vector<int> FilterInstalledApps(const std::string& bundles) {
  Plugins::Enter(kName, "filterInstalledApps", {bundles});
  const std::vector<std::string> lines = Strings::Split(bundles, '\n');
  std::vector<int> indexes;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The index is the line's position from 0, and lines that are not installed still count.
    if (IsInstalled(lines[i])) indexes.push_back(static_cast<int>(i));
  }
  return indexes;
}

}  // namespace UtilityPlugin
