/*
 * Keeps scheduled notifications in a JSON file in the data folder. Call first passes through
 * Plugins::Enter, then picks the method by name. Scheduling rewrites the whole file, and both
 * scheduling and listing leave out entries whose time has passed. The channel name is remembered
 * for the launch, so it has to be set before the notifications that should carry it.
 */
#include "platform/device/notification_plugin.h"

#include "platform/core/per_launch.h"
#include "platform/device/device.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace {

// The plugin takes its arguments by position; these are the keys they are stored under, so the
// order here must match the call's.
constexpr const char* kArgumentNames[] = {"title", "message", "time", "repeat", "intent",
                                          "sound", "icon",    "url",  "style",  "background"};

struct Channel {
  std::string name;
};

std::string SchedulePath() { return Folders::Data() + "/notifications.json"; }

// What is still to come: a notification that does not repeat is gone once its time has passed.
std::vector<Json> LoadSchedule() {
  // A file that cannot be read or parsed falls back to an empty value instead of failing.
  std::vector<Json> schedule = Json::TryParse(Files::TryRead(SchedulePath()).value_or("")).value_or(Json()).Items();
  std::erase_if(schedule, [](const Json& entry) {
    return entry["repeat"].Long() == 0 && entry["time"].Long() < WallClock::Now();
  });
  return schedule;
}

void Schedule(const PluginArguments& arguments) {
  Json entry = Json::Object({{"channel", PerLaunch<Channel>().name}});
  // Call lets through only as many arguments as there are names, which keeps this index in range.
  for (size_t i = 0; i < arguments.size(); ++i) entry.Set(kArgumentNames[i], arguments[i]);
  try {
    Files::Write(SchedulePath(), Json::Array(LoadSchedule()).Add(entry).Write(true));
  } catch (const FileError& error) {
    // Callers are promised PluginError, so a file error is turned into one.
    throw PluginError(error.what());
  }
}

std::string ScheduleText() {
  std::string text;
  for (const Json& entry : LoadSchedule()) text += entry.Write() + "\n";
  return text;
}

}  // namespace

Json NotificationPlugin::Call(std::string_view method, const PluginArguments& arguments) {
  Plugins::Enter(kName, method, arguments);
  if (method == "getLastIntentContent") return Device::Facts().launchIntent;
  if (method == "getAllSavedNotificationsString") return ScheduleText();
  if (method == "setNotifyChannelName" && arguments.size() == 1) {
    PerLaunch<Channel>().name = arguments[0].Text();
  } else if (method == "initNotificationToTime" && arguments.size() == std::size(kArgumentNames)) {
    Schedule(arguments);
  } else {
    throw PluginError("no such method: " + std::string(method));
  }
  return {};
}
