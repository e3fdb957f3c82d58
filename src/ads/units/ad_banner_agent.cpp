/*
 * Adds to the ad unit what banners need: the placement a banner was loaded for and, in the second
 * class, the screen orientation. A banner that no longer fits the orientation stops counting as
 * cached, so CheckValidCache fails it instead of letting it be shown.
 */
#include "ads/units/ad_banner_agent.h"

#include "ads/waterfall/ad_base_manager.h"
#include "framework/basement/agents/orientation_monitor.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/events/next_frame_call.h"

namespace Daxo::ADS::Mediation {
namespace {

constexpr float kSecondsToSettle = 1.5f;
constexpr float kReloadDelay = 2;

}  // namespace

void AdBannerAgent::Dispose() {
  AdAgent::Dispose();
  // Without a real position IsLoadedAsWanted cannot take the old placement for a match.
  loadedPosition = kNoPosition;
  loadedSize = {};
}

AdPosition AdBannerAgent::GetPosition() const { return manager ? manager->GetPosition() : AdPosition::Undefined; }
AdSize AdBannerAgent::GetSize() const { return manager ? manager->GetSize() : AdSize{}; }

void AdBannerAgent::KeepWantedPlacement() {
  loadedPosition = GetPosition();
  loadedSize = GetSize();
}

AdBannerOrientationAgent::AdBannerOrientationAgent() : loadedLandscape(OrientationMonitor::IsLandscape()) {
  OrientationMonitor::OnOrientationChanged() += {this, &AdBannerOrientationAgent::OnOrientationChanged};
}

bool AdBannerOrientationAgent::IsAdCached() {
  return AdBannerAgent::IsAdCached() && loadedLandscape == OrientationMonitor::IsLandscape();
}

void AdBannerOrientationAgent::OnAdLoaded() {
  // Only the main thread may look at the screen.
  NextFrameCall::Add({this, &AdBannerOrientationAgent::SetOrientationReady});
  AdBannerAgent::OnAdLoaded();
}

void AdBannerOrientationAgent::OnOrientationChanged() {
  Log("Before orientation changed");
  // The base class only logs after the wait. A subclass that wants a reload overrides the later
  // method and calls OnAdShouldReload.
  DelayedCallHandler::DelayedCall({this, &AdBannerOrientationAgent::OnOrientationAfterChanged}, kSecondsToSettle);
}

void AdBannerOrientationAgent::OnOrientationAfterChanged() { Log("After orientation changed"); }

void AdBannerOrientationAgent::SetOrientationReady() {
  if (loadedLandscape == OrientationMonitor::IsLandscape()) return;
  loadedLandscape = !loadedLandscape;
  Log(std::string("Ad ready for orientation ") + (loadedLandscape ? "Landscape" : "Portrait"));
}

void AdBannerOrientationAgent::OnAdShouldReload() {
  HideAd();
  loadedLandscape = OrientationMonitor::IsLandscape();
  // The unit stays in Error for two seconds, after which CheckState makes it Idle and open to a
  // new request.
  OnAdFailedToLoad("Orientation changed", kReloadDelay);
}

}  // namespace Daxo::ADS::Mediation
