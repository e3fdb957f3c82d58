/*
 * Fills one banner slot. A request starts a content flow, the flow's answer fills a view that is
 * kept from app to app, and when the view reports that its time is up the next request follows.
 * RequestNewBanner is where flows are made, and it abandons the one before. While holdsApp_ is
 * set, RequestAd only places the view again and answers at once.
 */
#include "promo/house_ads/units/banner_unit.h"

#include "framework/basement/agents/orientation_monitor.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/utils/catched_exception.h"

namespace Daxo::ADS::TargetAd {
namespace {

constexpr float kTurnSeconds = 1.5f;

}  // namespace

std::string TargetAdProvider::Banner::RequestAd() {
  if (holdsApp_) {
    RefreshView();
    AdBannerAgent::OnAdLoaded();
  } else {
    RequestNewBanner();
  }
  return "";
}

void TargetAdProvider::Banner::RequestNewBanner() {
  holdsApp_ = false;
  if (content) content->Abandon();
  content = std::make_shared<BannerContent>(static_cast<IBannerListener&>(*this), placement_.label);
  try {
    content->Request(placement_.alias, placement_.suffix);
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void TargetAdProvider::Banner::OnAdLoaded(Action OnClick, const std::string& appName, Picture appIcon,
                                          Picture installIcon, std::string_view backgroundImage) {
  try {
    if (!view) view = std::make_unique<BannerView>();
    RefreshView();
    view->SetContent(std::move(OnClick), appName, std::move(appIcon), std::move(installIcon), backgroundImage);
    // The callback holds its own flow, so OnFirstShown reaches this app's flow even if `content`
    // has been replaced by then.
    view->OnShown([flow = content] { flow->OnFirstShown(); });
    view->OnClick({this, &Banner::OnAdClicked});
    view->SetDuration(update_rate, {this, &Banner::OnDurationDone});
    holdsApp_ = true;
    AdBannerAgent::OnAdLoaded();
  } catch (const std::exception& error) {
    ReportException(error);
  }
}

void TargetAdProvider::Banner::OnAdFailedToLoad(int code, const std::string& message) {
  // A named app takes the view down with it. For "any" app this class keeps the view, and as
  // holdsApp_ is still false the next request looks for another app.
  if (placement_.isSingleShow()) Dispose();
  placement_.ReportFailure(*this, code, message);
}

void TargetAdProvider::Banner::ReportException(const std::exception& error) {
  Utils::LogException(error, AdNetwork::DaxoTarget);
  // The base class is named because the listener's overload, declared in this class, hides this
  // one.
  AdBannerAgent::OnAdFailedToLoad(error.what(), kRetryAfterInterval);
}

void TargetAdProvider::Banner::RefreshView() {
  if (!view) return;
  KeepWantedPlacement();
  view->SetSize(loadedSize);
  view->SetAnchor(loadedPosition);
}

void TargetAdProvider::Banner::OnDurationDone() {
  // The old flow must hear this first, since RequestNewBanner abandons and replaces it.
  content->OnShownDone();
  RequestNewBanner();
}

void TargetAdProvider::Banner::ShowAd() {
  if (!view) return;
  view->SetVisible(true);
  // Removing before adding leaves one subscription however often the banner is shown.
  OrientationMonitor::OnOrientationChanged() -= {this, &Banner::OnOrientationChanged};
  OrientationMonitor::OnOrientationChanged() += {this, &Banner::OnOrientationChanged};
}

void TargetAdProvider::Banner::HideAd() {
  if (view) view->SetVisible(false);
  OrientationMonitor::OnOrientationChanged() -= {this, &Banner::OnOrientationChanged};
}

void TargetAdProvider::Banner::OnOrientationChanged() {
  // The view may be gone when the delay ends, which is why RefreshView checks for it.
  DelayedCallHandler::DelayedCall({this, &Banner::RefreshView}, kTurnSeconds);
}

void TargetAdProvider::Banner::Dispose() {
  AdBannerAgent::Dispose();
  // A failure to hide must not stop the release of the flow and the view below.
  Utils::Try(AdNetwork::DaxoTarget, [this] { HideAd(); });
  if (content) content->Abandon();
  holdsApp_ = false;
  content.reset();
  view.reset();
}

}  // namespace Daxo::ADS::TargetAd
