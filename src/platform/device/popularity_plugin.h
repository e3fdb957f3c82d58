#pragma once

#include "platform/device/plugins.h"

// Stands in for the Android plugin that ranks the publisher's installed apps and reminds the player of the others. It
// keeps the data's version, this app's position and the reminder in a file, and shows nothing.
class PopularityPlugin {
 public:
  static constexpr char kName[] = "com.zuzuvuruduz.priorityapp.Priority";

  // These throw PluginError.
  static void SetSelectedLanguage(const std::string& language);
  Json Call(std::string_view method, const PluginArguments& arguments);

  // Absent when none is scheduled.
  static Json ScheduledNotification();

 private:
  // Among the rated apps, or only the installed ones of them. It counts from 1.
  int OwnPosition(bool installedOnly) const;
  Json Notification() const;

  Json data_;
  // What the caller has chosen, under the name of the method that set it.
  Json choices_;
};
