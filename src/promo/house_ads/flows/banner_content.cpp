/*
 * Loads a banner in two steps and reports it to the listener. Request finds an app and asks for
 * its picture; once that is settled, LoadIcon runs after a short delay, and OnIconLoaded either
 * reports the ad or tries again. The awaiting_ field says which answer is due, so news that other
 * observers asked for is ignored. Clicks and shows depend on cachedApp alone, not on the listener.
 */
#include "promo/house_ads/flows/banner_content.h"

#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/catched_exception.h"
#include "platform/storage/files.h"
#include "promo/house_ads/cache/target_ad_manager.h"
#include "promo/house_ads/views/view_resources.h"

namespace Daxo::ADS::TargetAd {
namespace {

constexpr float kIconDelay = 0.5f;
// For one app. Without a limit the server would be asked twice a second for good.
constexpr int kIconAttempts = 3;

}  // namespace

void BannerContent::Request(const std::string& alias, const std::string& suffix) {
  if (!adapter) return;
  const auto self = shared_from_this();
  LeaveAppAndTrim();
  if (!FindApp(alias, suffix)) return;
  // Set before the download starts, since OnImageStateChanged drops an answer that comes while
  // nothing is awaited.
  awaiting_ = Awaiting::Image;
  if (!Utils::Try(TargetAdManager::kLogTag, [this] { cachedApp->DownloadImage(*this); })) {
    Fail(TargetAdManager::kCodeNoApp, "");
  }
}

void BannerContent::Abandon() {
  adapter = nullptr;
  awaiting_ = Awaiting::Nothing;
  // This only stops the observing. cachedApp stays set, and OnClickAd and OnShownDone need it.
  LeaveApp();
}

void BannerContent::ReportFailure(int code, const std::string& message) {
  if (adapter) adapter->OnAdFailedToLoad(code, message);
}

void BannerContent::OnImageStateChanged(int state) {
  if (awaiting_ != Awaiting::Image) return;
  awaiting_ = Awaiting::Nothing;
  // Only a failed download ends the attempt. An unavailable picture goes on to the icon, and the
  // banner then has no background.
  if (state == FileState::kDownloadFailed) {
    return Fail(TargetAdManager::kCodeNetworkError, fmt::format("Background load {}", state));
  }
  TargetAdManager::Log(fmt::format("Banner IMAGE loaded code: {} alias {}", state, cachedApp->alias));
  DelayedCallHandler::DelayedCall({this, &BannerContent::LoadIcon}, kIconDelay);
}

void BannerContent::LoadIcon() {
  // The flow may have been abandoned during the delay, so the listener is checked again.
  if (!adapter || !cachedApp) return;
  awaiting_ = Awaiting::Icon;
  cachedApp->DownloadIcon(*this);
}

void BannerContent::OnIconLoaded(bool success) {
  if (awaiting_ != Awaiting::Icon) return;
  awaiting_ = Awaiting::Nothing;
  const auto self = shared_from_this();
  // An exception from ReportLoaded makes Try give false, and is then handled like an icon that did
  // not load.
  if (success && Utils::Try(TargetAdManager::kLogTag, [this] { ReportLoaded(); })) return;

  const std::string problem = "Banner Icon load failed: " + cachedApp->alias;
  TargetAdManager::Log(problem);
  if (++iconFailures_[cachedApp->identifier()] == kIconAttempts) return Fail(TargetAdManager::kCodeNoApp, problem);
  NextFrameCall::Add({this, &BannerContent::RequestNext});
}

void BannerContent::ReportLoaded() {
  std::string background;
  const CachedApp::Path path = cachedApp->GetImagePathOrNull();
  // A picture that is not ready, is gone from the disk or cannot be read leaves the background
  // empty, and the ad is still reported as loaded.
  if (cachedApp->imageCached == FileState::kReady && Files::Exists(*path)) {
    Utils::Try(TargetAdManager::kLogTag, [&] { background = Files::Read(*path); });
  }
  // The view goes on showing this app, and keeps this flow for its clicks, while the next one loads.
  const Action click = [self = std::static_pointer_cast<BannerContent>(shared_from_this())] { self->OnClickAd(); };
  adapter->OnAdLoaded(click, cachedApp->name, cachedApp->icon, ViewResources::LoadInstallIcon(), background);
}

void BannerContent::OnClickAd() {
  if (!cachedApp) return;
  TargetAdManager::AnalyticsLog(model, "Banner", "Click", cachedApp->identifier());
  TargetAdManager::OpenStore(*cachedApp, model, AdType::Small);
}

void BannerContent::OnFirstShown() {
  if (cachedApp) TargetAdManager::AnalyticsLog(model, "Banner", "Shown", cachedApp->identifier());
}

void BannerContent::OnShownDone() {
  if (!cachedApp) return;
  CountShow();
  LeaveAppAndTrim();
}

}  // namespace Daxo::ADS::TargetAd
