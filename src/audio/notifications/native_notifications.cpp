/*
 * Passes notification requests to the Android plugin. Both public call forms and the builder go
 * through one guarded function, which gives nothing when the plugin cannot be used. The builder
 * gathers its fields through chained setters, and nothing reaches the plugin until Build sends
 * them.
 */
#include "audio/notifications/native_notifications.h"

#include <optional>

#include "framework/basement/utils/utils.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/device.h"
#include "platform/device/notification_plugin.h"

namespace Daxo::NativeNotifications {
namespace {

struct State {
  bool valid_class = true;
};

// A missing plugin or a PluginError clears the per-launch flag, so later calls return at once
// without another lookup or log entry. Off Android the flag is left as it is.
std::optional<Json> Call(std::string_view nameMethod, const PluginArguments& args) {
  bool& valid_class = PerLaunch<State>().valid_class;
  if (!valid_class || !Device::IsAndroid()) return std::nullopt;
  try {
    if (Plugins::LookUp(NotificationPlugin::kName)) return NotificationPlugin::Call(nameMethod, args);
  } catch (const PluginError& error) {
    Utils::LogException(error, fmt::format("NativeNotifications: {} class not found!\n", NotificationPlugin::kName));
  }
  valid_class = false;
  return std::nullopt;
}

}  // namespace

std::string GetLaunchIntent() { return CallNative<std::string>("getLastIntentContent"); }

bool CallNative(std::string_view nameMethod, const PluginArguments& args) { return Call(nameMethod, args).has_value(); }

Json CallForResult(std::string_view nameMethod, const PluginArguments& args) {
  return Call(nameMethod, args).value_or(Json());
}

Builder& Builder::DelayMillis(int64_t delay) {
  // The moment is fixed here and not in Build, so time spent between the two shortens the delay.
  targetTime = WallClock::Now() + delay;
  return *this;
}

Builder& Builder::TargetTime(const LocalTime& time) {
  targetTime = WallClock::FromLocal(time);
  return *this;
}

Builder& Builder::OpenIntent(std::string intent) {
  intentInfo = std::move(intent);
  return *this;
}

Builder& Builder::StyleType(int type) {
  style = type;
  return *this;
}

Builder& Builder::Background(std::string resName) {
  backgroundName = std::move(resName);
  return *this;
}

bool Builder::Build() const {
  // Checked before the first plugin call, so a refused notification does not change the channel
  // name either.
  if (targetTime == 0) {
    Log::Error("NativeNotifications: Unable to build a notification without target time.");
    return false;
  }
  if (!channelName.empty()) CallNative("setNotifyChannelName", {channelName});
  // This call alone decides the result; the outcome of setting the channel name is ignored.
  const bool scheduled =
      CallNative("initNotificationToTime", {title, message, targetTime, repeatRate, intentInfo, sound ? 1 : 0,
                                            visibleIcon ? 1 : 0, url, style, backgroundName});
  if (Device::IsDebugBuild()) {
    Log::Debug("Build NativeNotification: {} | {}\nTarget: {} Repeat: {}\nStyle: {} bg: {}\nIcon: {} Target URL: {}",
               title, message, targetTime, repeatRate, style, backgroundName, visibleIcon ? "True" : "False", url);
  }
  return scheduled;
}

}  // namespace Daxo::NativeNotifications
