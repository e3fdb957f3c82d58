#pragma once

#include "platform/device/plugins.h"

// Stands in for the Android notification plugin. It keeps the schedule in a file and shows nothing.
namespace NotificationPlugin {

inline constexpr char kName[] = "com.zuzuvuruduz.notification.Notification";

// Knows "setNotifyChannelName", "initNotificationToTime", "getLastIntentContent" and "getAllSavedNotificationsString".
// Throws PluginError.
Json Call(std::string_view method, const PluginArguments& arguments);

}  // namespace NotificationPlugin
