#pragma once

#include <string>
#include <vector>

// Stands in for the Android utility plugin, answering from the device's facts. Every call may throw PluginError.
namespace UtilityPlugin {

inline constexpr char kName[] = "vuv.azuverevuvu.vudazar.Urizi";

float ConvertDpToPixel(float dp);
int HasInstalled(const std::string& bundle);
// Takes one package id a line and gives the indexes of the installed ones.
std::vector<int> FilterInstalledApps(const std::string& bundles);

}  // namespace UtilityPlugin
