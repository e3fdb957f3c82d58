#include "promo/promo_set/promo_catalogue.h"

#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/basement/utils/texture2d_utils.h"
#include "framework/core/utility/weighted_random.h"
#include "platform/storage/files.h"
#include "platform/web/web_request.h"
#include "promo/promo_set/service_utils.h"

namespace PromoPlugin {
namespace {

constexpr int kLeastIconWidth = 100;

std::vector<PromoItem> InWeightedRandomOrder(std::vector<PromoItem> candidates) {
  std::vector<float> weights;
  for (const PromoItem& item : candidates) weights.push_back(item.GetPromoWeight());
  std::vector<PromoItem> order;
  while (!candidates.empty()) {
    const int drawn = Daxo::WeightedRandom::RandomW(weights);
    order.push_back(std::move(candidates[drawn]));
    candidates.erase(candidates.begin() + drawn);
    weights.erase(weights.begin() + drawn);
  }
  return order;
}

}  // namespace

void PromoCatalogue::InitPromoSet(const std::vector<PromoItem>& set) {
  std::vector<PromoItem> candidates = ServiceUtils::FilterPromoSets(set);
  if (!candidates.empty()) Daxo::CoroutineHandler::Start(SelectPromoItems(std::move(candidates)));
}

Routine PromoCatalogue::SelectPromoItems(std::vector<PromoItem> candidates) {
  while (blocking_access) co_await NextFrame();
  promo_set = InWeightedRandomOrder(std::move(candidates));
  EnqueDownloads();
  AnnounceAvailableItems();
}

void PromoCatalogue::EnqueDownloads() {
  std::vector<PackageInfo> jobs;
  for (const PromoItem& app : promo_set) {
    if (enqueued_budnles.insert(app.app_bundle).second) jobs.push_back({app.app_bundle, app.icon_url});
  }
  if (!jobs.empty()) Daxo::CoroutineHandler::Start(GetIcons(std::move(jobs)));
}

Routine PromoCatalogue::GetIcons(std::vector<PackageInfo> jobs) {
  while (downloads_in_progress) co_await NextFrame();
  downloads_in_progress = true;
  for (const PackageInfo& job : jobs) {
    Routine download = LoadAppIcon(job);
    co_await std::move(download);
  }
  downloads_in_progress = false;
}

Routine PromoCatalogue::LoadAppIcon(PackageInfo job) {
  if (job.icon_url.empty()) co_return;
  const WebRequest request = WebRequest::Get(job.icon_url);
  while (!request.IsDone()) co_await NextFrame();
  const Picture icon = request.Succeeded() ? Picture::Decode(request.Body()) : Picture();
  if (icon && icon.PixelWidth() >= kLeastIconWidth) CacheAndSaveIcon(job.app_bundle, icon);
}

Routine PromoCatalogue::LoadCachedIcons(std::vector<PromoItem> set) {
  for (const PromoItem& app : set) {
    const auto path = Daxo::ConstSettings::GetStorageIconPath(app.app_bundle);
    if (!path || !Files::Exists(*path)) continue;
    co_await NextFrame();
    if (const Picture icon = Daxo::Texture2DUtils::TryLoad(*path)) CacheIcon(app.app_bundle, icon);
  }
}

void PromoCatalogue::CacheAndSaveIcon(const std::string& bundle, const Picture& icon) {
  if (icons_cache.contains(bundle)) return;
  Daxo::Texture2DUtils::CacheLikeIconFor(bundle, icon);
  CacheIcon(bundle, icon);
}

void PromoCatalogue::CacheIcon(const std::string& bundle, const Picture& icon) {
  if (icons_cache.emplace(bundle, icon).second && enqueued_budnles.erase(bundle) > 0) AnnounceAvailableItem(bundle);
}

void PromoCatalogue::AnnounceAvailableItem(const std::string& bundle) const {
  const auto app = std::ranges::find(promo_set, bundle, &PromoItem::app_bundle);
  if (app != promo_set.end()) AnnounceAvailablePackage(*app);
}

void PromoCatalogue::AnnounceAvailablePackage(const PromoItem& app) const {
  if (const auto package = GetPackageData(app)) OnPackageReceived.RaiseGuarded(*package);
}

void PromoCatalogue::AnnounceAvailableItems() {
  blocking_access = true;
  for (const PromoItem& app : promo_set) AnnounceAvailablePackage(app);
  blocking_access = false;
}

std::optional<PackageData> PromoCatalogue::GetPackageData(const PromoItem& app) const {
  const auto icon = icons_cache.find(app.app_bundle);
  if (icon == icons_cache.end()) return std::nullopt;
  return PackageData{app.app_bundle, app.app_alias, app.GetPromoWeight(), app.app_name, icon->second};
}

std::vector<PackageData> PromoCatalogue::GetPromoItems(int required_items) const {
  std::vector<PackageData> ready;
  for (const PromoItem& app : promo_set) {
    if (blocking_access || std::ssize(ready) >= required_items) break;
    if (auto package = GetPackageData(app)) ready.push_back(std::move(*package));
  }
  return ready;
}

}  // namespace PromoPlugin
