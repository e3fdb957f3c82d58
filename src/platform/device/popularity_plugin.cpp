/*
 * Works out the app's place in a list of popular games and prepares a notification from the same
 * data. Call passes through Plugins::Enter and then answers by method name. The loaded data and
 * the chosen texts and styles stay in the object, the selected language lasts for the launch, and
 * version, position and notification are kept in a file. The data has to be loaded before a
 * position or a notification is asked for, since both are drawn from it.
 */
#include "platform/device/popularity_plugin.h"

#include <algorithm>

#include "platform/core/per_launch.h"
#include "platform/device/deployment.h"
#include "platform/device/device.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/text.h"

namespace {

// Places count from 1, so these negative answers cannot be mistaken for one.
constexpr int kNotInList = -5;
constexpr int kNoList = -10;
// These methods only record their arguments, under their own name, for Notification to read later.
constexpr std::string_view kChoices[] = {"setModeScheduleNotify", "setNotificationStyle", "setBrandName",
                                         "setNotificationText"};

struct SelectedLanguage {
  std::string name;
};

std::string StorePath() { return Folders::Data() + "/popularity.json"; }
Json Stored() { return Json::TryParse(Files::TryRead(StorePath()).value_or("")).value_or(Json()); }

Json Store(std::string_view key, Json value) {
  try {
    // Reads the whole file back and changes one key, so that the other stored values survive.
    Files::Write(StorePath(), Stored().Set(key, value).Write(true));
  } catch (const FileError& error) {
    throw PluginError(error.what());
  }
  return value;
}

std::vector<std::string> InstalledApps() {
  std::vector<std::string> apps = Device::Facts().installedApps;
  // The app itself counts as installed even if the device's list leaves it out, and is not added
  // twice.
  if (std::ranges::count(apps, Deployment::AppId()) == 0) apps.push_back(Deployment::AppId());
  return apps;
}

// The first language serves those that the data lacks.
size_t LanguageIndex(const Json& languages) {
  for (size_t i = 0; i < languages.Size(); ++i) {
    if (languages[i].Text() == PerLaunch<SelectedLanguage>().name) return i;
  }
  return 0;
}

int64_t TomorrowAt(int hour) {
  const LocalTime now = WallClock::ToLocal(WallClock::Now());
  // The hour is local time and is forced into the day: 25 becomes 23, and -1 becomes 0.
  return WallClock::FromLocal({now.year, now.month, now.day + 1, std::clamp(hour, 0, 23)});
}

}  // namespace

void PopularityPlugin::SetSelectedLanguage(const std::string& language) {
  Plugins::Enter(kName, "setSelectedLanguage", {language});
  PerLaunch<SelectedLanguage>().name = language;
}

Json PopularityPlugin::ScheduledNotification() { return Stored()["notification"]; }

Json PopularityPlugin::Call(std::string_view method, const PluginArguments& arguments) {
  Plugins::Enter(kName, method, arguments);
  const Json first = arguments.empty() ? Json() : arguments[0];
  if (method == "getPopularityDataPath") return Folders::Data() + "/PriorityGames.json";
  // The answer is -1 until a version has been stored.
  if (method == "getStoredDataVersion") return Stored()["version"].Int(-1);
  if (method == "setStoredDataVersion") return Store("version", first);
  // Returns the place among all listed games, whereas setPriorityPosition counts only installed
  // ones and stores the result.
  if (method == "setPriorityList") return OwnPosition(false);
  if (method == "setInstalledApplication") return InstalledApps().size();
  if (method == "getInstalledList") return Strings::Join(InstalledApps(), "\n");
  if (method == "setPriorityPosition") return Store("position", OwnPosition(true));
  if (method == "getLastPriorityPosition") return Stored()["position"].Int(-1);
  if (method == "cancelNotify") return Store("notification", {});
  if (method == "buildNotification") return Store("notification", Notification());
  // No other app runs here that could be told to think again.
  if (method == "callCheckAllApplications") return {};

  if (method == "loadPopularityData") {
    // Text that does not parse replaces the earlier data with an empty value, after which
    // OwnPosition answers kNoList.
    data_ = Json::TryParse(first.Text()).value_or(Json());
  } else if (method == "clearNotificationText") {
    // Without chosen texts, Notification goes back to the ones in the loaded data.
    choices_.Set("setNotificationText", {});
  } else if (std::ranges::count(kChoices, method) > 0) {
    choices_.Set(method, Json::Array(arguments));
  } else {
    throw PluginError("no such method: " + std::string(method));
  }
  return {};
}

// Counts the games listed ahead of this one. If the rating is A, B and then this app, and only B
// is installed, the place is 3 among all games and 2 among the installed ones.
int PopularityPlugin::OwnPosition(bool installedOnly) const {
  if (!data_["rating"].IsArray()) return kNoList;
  const std::vector<std::string> installed = InstalledApps();
  int position = 1;
  for (const Json& app : data_["rating"].Items()) {
    // Tested before counting, so the app does not add itself to its own place.
    if (app.Text() == Deployment::AppId()) return position;
    if (!installedOnly || std::ranges::count(installed, app.Text()) > 0) ++position;
  }
  return kNotInList;
}

Json PopularityPlugin::Notification() const {
  const size_t language = LanguageIndex(data_["languages"]);
  const Json text = choices_["setNotificationText"];
  // A title or message that was set by call wins over the one for the selected language. The time
  // is tomorrow at the first trigger hour, or at noon if the data gives none.
  return Json::Object({{"title", text[0].Text(data_["localTitle"][language].Text())},
                       {"message", text[1].Text(data_["localMessage"][language].Text())},
                       {"time", TomorrowAt(data_["triggerTime"][0].Int(12))},
                       {"style", choices_["setNotificationStyle"][0].Int()},
                       {"background", choices_["setNotificationStyle"][1].Text()},
                       {"brand", choices_["setBrandName"][0].Text()}});
}
