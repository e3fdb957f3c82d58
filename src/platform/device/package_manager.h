#pragma once

#include <string>

#include "platform/device/plugins.h"

// Stands in for the system's list of apps.
namespace PackageManager {

inline constexpr char kName[] = "PackageManager";

inline bool IsAvailable() { return Plugins::Exists(kName); }
// May throw PluginError.
bool CanLaunch(const std::string& bundle);

}  // namespace PackageManager
