/*
 * Holds the steps that banner and full-screen flows share: finding an app, leaving it, failing and
 * counting a show.
 */
#include "promo/house_ads/flows/content_flow.h"

#include "promo/house_ads/cache/target_ad_manager.h"

namespace Daxo::ADS::TargetAd {

void ContentFlow::RequestNext() {
  if (findAnyValid) return Request(TargetAdManager::kAnyApp, "");
  if (cachedApp) return Request(cachedApp->alias, cachedApp->suffix);
  Fail(TargetAdManager::kCodeNoApp, "");
}

bool ContentFlow::FindApp(const std::string& alias, const std::string& suffix) {
  findAnyValid = alias == TargetAdManager::kAnyApp;
  std::string message;
  cachedApp = TargetAdManager::FindCache(alias, suffix, content, message);
  if (cachedApp) return true;
  Fail(TargetAdManager::kCodeNoApp, message);
  return false;
}

void ContentFlow::Fail(int code, const std::string& message) {
  // Leaves first, because the listener may release this flow during the report.
  LeaveApp();
  ReportFailure(code, message);
}

void ContentFlow::LeaveApp() {
  // cachedApp is kept for later clicks and shows, so RemoveObserver can be called again for the
  // same app.
  if (cachedApp) cachedApp->RemoveObserver(*this);
}

void ContentFlow::LeaveAppAndTrim() {
  if (!cachedApp) return;
  LeaveApp();
  TargetAdManager::contentData().RemoveNotUsedCache();
}

void ContentFlow::CountShow() {
  // A show from the rotation adds no hit here, but the record is still saved.
  if (!findAnyValid) ++cachedApp->HitsFor(content);
  TargetAdManager::SaveNextFrame();
}

}  // namespace Daxo::ADS::TargetAd
