#pragma once

#include <string>
#include <vector>

// Questions to the device. On Android they go through the utility plugin, whose PluginError reaches the caller.
namespace Daxo::Utility::NativeUtils {

float ConvertDpToPixel(float dp);
bool HasInstalledApp(const std::string& bundle);
// Ascending.
std::vector<int> FilterInstalledAppsIndexes(const std::vector<std::string>& bundles);
// The API level on Android, major.minor on iOS, and -1 anywhere else.
float GetSystemVersion();

}  // namespace Daxo::Utility::NativeUtils
