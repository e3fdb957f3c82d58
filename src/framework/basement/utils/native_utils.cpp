/*
 * Answers questions about screen density, installed apps and the system version. On Android the
 * answers come from the utility plugin or the device facts. Elsewhere, density is computed here
 * and the app queries report nothing installed.
 */
#include "framework/basement/utils/native_utils.h"

#include <algorithm>
#include <stdexcept>

#include "framework/basement/utils/catched_exception.h"
#include "platform/device/device.h"
#include "platform/device/utility_plugin.h"
#include "platform/storage/text.h"

namespace Daxo::Utility::NativeUtils {
namespace {

constexpr float kBaselineDpi = 160;
constexpr float kUnknownVersion = -1;

float ParseIosVersion(const std::string& text) {
  // Only the first two parts are kept, because a text with two dots is not a float: "17.4.1"
  // becomes "17.4". Text that cannot be parsed gives -1, and is logged in debug builds only.
  std::vector<std::string> parts = Strings::Split(text, '.');
  if (parts.size() > 2) parts.resize(2);
  const std::optional<float> version = Numbers::ParseFloat(Strings::Join(parts, "."));
  if (!version && Device::IsDebugBuild()) {
    Utils::LogException(std::invalid_argument("not a number"), "iOS.Device.systemVersion: " + text);
  }
  return version.value_or(kUnknownVersion);
}

}  // namespace

float ConvertDpToPixel(float dp) {
  // Off Android, 10 dp at 320 dpi is 320 / 160 * 10 = 20 pixels.
  return Device::IsAndroid() ? UtilityPlugin::ConvertDpToPixel(dp) : Device::Facts().dpi / kBaselineDpi * dp;
}

bool HasInstalledApp(const std::string& bundle) {
  return Device::IsAndroid() && UtilityPlugin::HasInstalled(bundle) > 0;
}

std::vector<int> FilterInstalledAppsIndexes(const std::vector<std::string>& bundles) {
  if (!Device::IsAndroid()) return {};
  std::string lines;
  // The plugin takes one text for the whole list, with a newline after each bundle, the last
  // included.
  for (const std::string& bundle : bundles) lines += bundle + '\n';
  std::vector<int> indexes = UtilityPlugin::FilterInstalledApps(lines);
  std::ranges::sort(indexes);
  return indexes;
}

float GetSystemVersion() {
  if (Device::IsAndroid()) return static_cast<float>(Device::Facts().apiLevel);
  return Device::IsIOS() ? ParseIosVersion(Device::Facts().osVersion) : kUnknownVersion;
}

}  // namespace Daxo::Utility::NativeUtils
