/*
 * Counts taps on its node, whether they come as gestures or through OnTap, and then swaps the
 * active scene for a new one holding the code prompt. The right code leads to ShowWindow, which
 * puts the information window on a canvas of its own. The name of the scene that was left travels
 * through both windows, so that LeaveFor can load it again.
 */
#include "diagnostics/hidden_window/hidden_information.h"

#include "ads/ads_manager.h"
#include "ads/banner/small_banner_ad_lifecycle.h"
#include "diagnostics/hidden_window/access_window.h"
#include "diagnostics/hidden_window/hidden_window.h"
#include "framework/basement/events/delayed_call_handler.h"
#include "framework/basement/views/service_fade.h"
#include "platform/device/deployment.h"

namespace Daxo {
namespace {

constexpr float kSecondsForTheTaps = 8;
constexpr float kFadeSeconds = 0.5f;

Node& NewCanvas(const char* name) {
  ui::Canvas& canvas = CanvasConstructor::CreateCanvas(name, ui::Canvas::Mode::Overlay);
  canvas.sortOrder = HiddenInformation::kCanvasOrder;
  return canvas.GetNode();
}

}  // namespace

std::string HiddenInformation::passValue() { return Deployment::Value("hidden_window_code").Text(); }

void HiddenInformation::OnEnabled() { Gestures::Started() += {this, &HiddenInformation::OnTouch}; }
void HiddenInformation::OnDisabled() { Gestures::Started().RemoveAllOf(*this); }

void HiddenInformation::OnTouch(const Gesture& gesture) {
  if (gesture.Picked(GetNode())) CountTap();
}

void HiddenInformation::CountTap() {
  if (!active) return;
  if (clicksInRow == 0) {
    // Only the first tap starts the timer, so all the taps must fall within 8 seconds of it; later
    // taps do not extend the time.
    clearing_ = DelayedCallHandler::Invoke({this, &HiddenInformation::ClearCountClicks}, kSecondsForTheTaps);
  }
  // With required_clicks at 7, taps 1 to 7 return here and the eighth goes on.
  if (++clicksInRow <= required_clicks) return;
  // Left running, the old timer could clear a count begun after this one.
  clearing_.Stop();
  ClearCountClicks();
  ShowAccessWindow();
}

void HiddenInformation::ShowAccessWindow() {
  // Read before the new scene becomes active, since afterwards the active scene would be the wrong
  // one to return to.
  const std::string left = Stage::ActiveScene().name;
  Node& scene = Stage::CreateEmptyScene(sceneName);
  ServiceFade::FadeScreen(1, 0, nullptr);
  ServiceFade::ShowLoadingUI();
  Stage::Unload(left);
  Stage::SetActiveScene(scene);

  Node& canvas = NewCanvas("AccessWindow");
  canvas.Add<AccessWindow>(canvas, passValue(), &ShowWindow, left);
  if (auto* lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings(false);
  ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, kFadeSeconds, nullptr);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  Node& canvas = NewCanvas(sceneName);
  canvas.Add<HiddenWindow>(canvas, backToSceneName);
  if (auto* lifecycle = AdsManager::smallBannerLifecycle()) lifecycle->OverrideSettings();
  ServiceFade::FadeScreen(0, kFadeSeconds, nullptr);
}

void HiddenInformation::LeaveFor(const std::string& backToSceneName) {
  AdsManager::ResetLastInterstitialTime();
  Stage::Load(backToSceneName);
}

}  // namespace Daxo
