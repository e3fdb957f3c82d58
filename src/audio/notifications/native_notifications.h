#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/plugins.h"
#include "platform/device/wall_clock.h"

// Local notifications through the Android plugin, which is left alone for the rest of the launch once it has failed.
namespace Daxo::NativeNotifications {

// The intent text of the notification that launched the app; empty when there is none.
std::string GetLaunchIntent();

// False when the call did not reach the plugin, or failed.
bool CallNative(std::string_view nameMethod, const PluginArguments& args = {});

// Absent when the call did not reach the plugin, or failed.
Json CallForResult(std::string_view nameMethod, const PluginArguments& args = {});

template <class T>
T CallNative(std::string_view nameMethod, const PluginArguments& args = {}) {
  T result{};
  CallForResult(nameMethod, args).ReadInto(result);
  return result;
}

// Describes one notification: `Builder(title, message).DelaySeconds(10).Build()`.
class Builder {
 public:
  Builder() = default;
  Builder(std::string title, std::string message) : title(std::move(title)), message(std::move(message)) {}

  Builder& DelayMillis(int64_t delay);
  Builder& DelaySeconds(int64_t delay) { return DelayMillis(delay * WallClock::kSecond); }
  Builder& TargetTime(const LocalTime& time);
  Builder& OpenIntent(std::string intent);
  Builder& StyleType(int type);
  Builder& Background(std::string resName);

  // Schedules it; false when nothing was scheduled.
  bool Build() const;

  std::string title;
  std::string message;
  int64_t targetTime = 0;  // Milliseconds since 1970 UTC; 0 is unset.
  int64_t repeatRate = 0;  // 0 is once.
  std::string intentInfo;
  bool sound = true;
  bool visibleIcon = true;
  std::string url;
  int style = 0;
  std::string backgroundName;
  std::string channelName;
};

}  // namespace Daxo::NativeNotifications
