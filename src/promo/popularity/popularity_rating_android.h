#pragma once

#include "framework/core/localization/languages.h"
#include "platform/device/popularity_plugin.h"
#include "promo/popularity/popularity_rating.h"

namespace Daxo::PopularNotify {

// Passes each operation to the plugin. Where that is missing or fails, it answers as its base does.
class PopularityRatingAndroid final : public PopularityRating {
 public:
  static constexpr const char* native_class_name = PopularityPlugin::kName;

  PopularityRatingAndroid();

  static void SetLanguage(Languages::Language lang);

  void InitNativePopularityData(const std::string& jsonData) override { Call("loadPopularityData", {jsonData}); }
  void FindSelfInRatingList() override;
  void FindAllInstalledApps() override { Call("setInstalledApplication"); }
  std::vector<std::string> GetInstalledAlias() override;
  void InitLocalRatingPosition() override { Call("setPriorityPosition").ReadInto(positionLocal); }
  int GetLastRatingPosition() override { return Call("getLastPriorityPosition").Int(NOT_POPULAR); }
  void CancelSelfNotifications() override { Call("cancelNotify"); }
  void СheckOtherLocalRatingModules() override { Call("callCheckAllApplications"); }
  void BuildNotifications() override { Call("buildNotification"); }
  void SetModeScheduleNotify(std::uint8_t mode = 0) override { Call("setModeScheduleNotify", {mode}); }
  void SetNotificationStyle(int style, const std::string& background) override;
  void SetBrandName(const std::string& brandName) override { Call("setBrandName", {brandName}); }
  void SetNotificationText(const std::string& title, const std::string& message) override;
  void SetNotificationTextFromServer() override { Call("clearNotificationText"); }
  int GetStoredDataVersion() override;
  void SetStoredDataVersion(int version) override { Call("setStoredDataVersion", {version}); }
  std::string GetPopularityDataPath() override;
  void Dispose() override { native_class.reset(); }

 private:
  // Absent when there is no plugin or the call fails.
  Json Call(std::string_view method, const PluginArguments& arguments = {});

  std::optional<PopularityPlugin> native_class;
};

}  // namespace Daxo::PopularNotify
