#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/event.h"
#include "platform/device/device.h"
#include "platform/device/plugins.h"

// The vibration switch, kept across launches, and the only way to the vibration plugin.
namespace Daxo::Vibration {

void SetEnabled(bool enabled, bool save_settings = false);
// False for the rest of the launch once the plugin has failed.
bool IsEnabled();
Event<bool>& OnVibroEnabled();

bool IsAllowPlatform(DevicePlatform platform);
void Vibrate(int64_t milliseconds);
void CallNative(std::string_view nameMethod, const PluginArguments& args);

}  // namespace Daxo::Vibration
