#pragma once

#include "platform/device/plugins.h"

// Stands in for the Android vibration plugin; a desktop has nothing to shake.
namespace VibrationPlugin {

inline constexpr char kName[] = "com.zuzuvuruduz.nativevibration.Vibration";

// Knows "Vibrate" (milliseconds). Throws PluginError.
inline void Call(std::string_view method, const PluginArguments& arguments) {
  Plugins::Enter(kName, method, arguments);
  if (method != "Vibrate") throw PluginError("no such method: " + std::string(method));
}

}  // namespace VibrationPlugin
