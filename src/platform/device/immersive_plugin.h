#pragma once

#include "platform/device/plugins.h"

// Stands in for the Android immersive-mode plugin; a desktop has no navigation bar to hide. Every call but Instance
// may throw PluginError.
namespace ImmersivePlugin {

inline constexpr char kName[] = "ImmersiveMode";

inline bool Instance() { return Plugins::Exists(kName); }
inline void EnableImmersiveMode() { Plugins::Enter(kName, "EnableImmersiveMode"); }
inline void ImmersiveModeFromCache() { Plugins::Enter(kName, "ImmersiveModeFromCache"); }
inline void EnableAppPin() { Plugins::Enter(kName, "EnableAppPin"); }
inline void DisableAppPin() { Plugins::Enter(kName, "DisableAppPin"); }

}  // namespace ImmersivePlugin
