#pragma once

#include <limits>
#include <memory>

#include "promo/popularity/popularity_data.h"

namespace Daxo::PopularNotify {

// Keeps the popularity data fresh and hands it to the notification plugin and to the chest. By itself it is the
// editor's version, which has no plugin.
class PopularityRating : public std::enable_shared_from_this<PopularityRating> {
 public:
  using Callback = Handler<const PopularityData&, PopularityRating&>;

  static constexpr int NOT_EXIST_IN_LIST = -5;
  static constexpr int NOT_FOUND_LIST = -10;
  static constexpr int NOT_POPULAR = -1;

  virtual ~PopularityRating() = default;

  // The start-up method.
  static void InitDefault();
  // Null on a platform that has no popularity module.
  static std::shared_ptr<PopularityRating> Builder();
  // Calls back once, when the start-up has finished. Throws std::invalid_argument for an empty callback.
  static void OnInitialize(Callback callback);
  // The plugin follows the game's language.
  static void Subscribe();
  static void Unsubscribe();
  // Empty without a data server.
  static std::string dataFileServerURL();
  static void SetDelayCheckVersionDays(int delayDays);
  // The index, or NOT_EXIST_IN_LIST.
  static int FindAliasInList(const std::string& alias, const std::vector<std::string>& list);

  // The steps of the start-up. `dataJson` is the downloaded text, if any, and becomes the text that is used.
  void InitDefault(std::string dataJson);
  std::optional<PopularityData> LoadData(std::string& dataJson);
  bool LoadLocalDataJson(std::string& dataJson);
  Routine UpdateLocalData(PopularityData data, std::string dataJson);
  void InitializeDoneCall();

  virtual void InitNativePopularityData(const std::string& /*jsonData*/) {}
  virtual void FindSelfInRatingList() {}
  virtual void FindAllInstalledApps() {}
  virtual std::vector<std::string> GetInstalledAlias() { return {}; }
  virtual void InitLocalRatingPosition() {}
  virtual int GetLastRatingPosition() { return NOT_POPULAR; }
  virtual void CancelSelfNotifications() {}
  // The first letter is Cyrillic.
  virtual void СheckOtherLocalRatingModules() {}
  virtual void BuildNotifications() {}
  virtual void SetModeScheduleNotify(std::uint8_t /*mode*/ = 2) {}
  virtual void SetNotificationStyle(int /*style*/, const std::string& /*background*/) {}
  virtual void SetBrandName(const std::string& /*brandName*/) {}
  virtual void SetNotificationText(const std::string& /*title*/, const std::string& /*message*/) {}
  virtual void SetNotificationTextFromServer() {}
  virtual int GetStoredDataVersion() { return std::numeric_limits<int>::max(); }
  virtual void SetStoredDataVersion(int /*version*/) {}
  virtual std::string GetPopularityDataPath();
  virtual void Dispose() {}

  // Both count from 1: among the publisher's installed apps, and among all its rated ones.
  int positionLocal = NOT_POPULAR;
  int positionInRatingList = NOT_EXIST_IN_LIST;
  PopularityData popularityData;

 private:
  void SaveLocalData(int version, const std::string& dataJson);
  Routine RebuildNotifications();
  void HandOver(const PopularityData& data);
};

}  // namespace Daxo::PopularNotify
