#pragma once

#include "platform/core/event.h"
#include "platform/render/picture.h"
#include "promo/popularity/popularity_rating.h"

namespace Daxo::PopularNotify {

// The apps that the chest's cards show, chosen from the popularity data and kept in a cache file.
struct HomeChildrenAdsData {
  // Gives an app and its icon, which is empty when the app has none.
  using OnLoadContent = Handler<const std::string&, const Picture&>;

  static bool isChildrenGame();
  static void SetIsChildrenGame(bool value);
  // Of the popularity data that the record was built from.
  static int StorageVersion();
  static void SetStorageVersion(int version);
  static Event<const HomeChildrenAdsData&>& OnDataUpdate();

  // Rebuilds the mode and the record, unless the stored one is readable and as new as the data.
  static void InitChildrenAds(const PopularityData* popularityData, PopularityRating& ratingHandler);
  static std::optional<HomeChildrenAdsData> Load();
  // At once from the file, or else whenever the record is rebuilt.
  static void LoadAsync(Handler<const HomeChildrenAdsData&> result);
  // The store's badge; empty where there is no store.
  static std::string GetMarketIconResourcesPath();

  // False when nothing was written.
  bool Save() const;
  // Delivers the cached icon at once, and a fresh one when it has been downloaded.
  void LoadContent(std::size_t index, OnLoadContent onLoad) const;

  // One per slot; a slot for which there was no app is empty.
  std::vector<std::string> alias;
  // The address of each slot's icon. The promo server is asked for those that are empty.
  std::vector<std::string> content;
  int countShow = 0;
};

}  // namespace Daxo::PopularNotify
