#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/routine.h"
#include "promo/promo_set/promo_data.h"

namespace PromoPlugin {

// The promo module's current set of apps, and their icons from the cache or the web.
class PromoCatalogue {
 public:
  Event<const PackageData&> OnPackageReceived;

  // A set of which the filter leaves nothing changes nothing.
  void InitPromoSet(const std::vector<PromoItem>& set);
  // One file a frame.
  Routine LoadCachedIcons(std::vector<PromoItem> set);
  std::vector<PackageData> GetPromoItems(int required_items) const;

 private:
  struct PackageInfo {
    std::string app_bundle;
    std::string icon_url;
  };

  Routine SelectPromoItems(std::vector<PromoItem> candidates);
  void EnqueDownloads();
  Routine GetIcons(std::vector<PackageInfo> jobs);
  Routine LoadAppIcon(PackageInfo job);
  void CacheAndSaveIcon(const std::string& bundle, const Picture& icon);
  void CacheIcon(const std::string& bundle, const Picture& icon);
  void AnnounceAvailableItem(const std::string& bundle) const;
  void AnnounceAvailablePackage(const PromoItem& app) const;
  void AnnounceAvailableItems();
  std::optional<PackageData> GetPackageData(const PromoItem& app) const;

  std::vector<PromoItem> promo_set;
  std::set<std::string> enqueued_budnles;
  std::map<std::string, Picture> icons_cache;
  bool downloads_in_progress = false;
  // Set while listeners hear of the whole set, which must not change under them.
  bool blocking_access = false;
};

}  // namespace PromoPlugin
