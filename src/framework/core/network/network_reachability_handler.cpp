/*
 * Holds a download back until the network allows it. WaitAllowLoading checks once a frame until
 * the device is on Wi-Fi, is on mobile data with the user's consent, or is offline with a caller
 * that no longer wants to wait. The consent and the analytics flag are per-launch state, so an
 * answer given in one wait also counts for later ones.
 */
#include "framework/core/network/network_reachability_handler.h"

#include "framework/basement/analytics/analytics_manager.h"
#include "framework/core/dialogs/warning_panel.h"
#include "framework/core/localization/built_in_text.h"
#include "framework/core/scene_loading/scene_loader_base.h"
#include "platform/core/per_launch.h"

namespace Daxo::NetworkReachabilityHandler {
namespace {

struct State {
  bool isUseWiFiOnly = true;
  bool analyticsAlreadySend = false;
};

Reachability Network() { return Device::Facts().reachability; }

void ReportNetwork(const char* field) {
  const char* status = Network() == Reachability::Wifi ? "WIFI" : Device::IsOnline() ? "Mobile" : "not connected";
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, field, status);
}

WarningPanel& RecommendWifi() {
  WarningPanel& panel = WarningPanel::Show(
      BuiltInText("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"), true);
  // Accepting stores the toggle, so accepting with it off allows mobile data just as cancelling
  // does.
  return panel.SetToggle(BuiltInText("Using WiFi only", "Использовать WiFi сеть"))
      .OnAccept({&panel, [&panel] { panel.TryGetToggleValue(PerLaunch<State>().isUseWiFiOnly); }})
      .OnCancel(&WarningMessageCancel);
}

}  // namespace

Routine WaitAllowLoading(std::function<bool()> IsStillWaitReachable) {
  // This must be a reference: the panel's handlers change isUseWiFiOnly while the loop is
  // suspended.
  const State& state = PerLaunch<State>();
  // Decided once at the start, so a wait that begins on mobile data still asks for the closing
  // report if it ends on Wi-Fi.
  const bool reports = !state.analyticsAlreadySend && Network() != Reachability::Wifi;
  if (reports) ReportNetwork("Network Status");
  // Each pass judges the network afresh: a device that goes from offline to mobile leaves the
  // second wait and meets the Wi-Fi question next.
  for (;;) {
    Ref<WarningPanel> panel;
    if (Network() == Reachability::Mobile && state.isUseWiFiOnly) {
      panel = RecommendWifi();
      while (state.isUseWiFiOnly && Network() != Reachability::Wifi) co_await NextFrame();
    } else if (!Device::IsOnline() && IsStillWaitReachable()) {
      // Outside a level load the wait goes on without a message.
      if (SceneManagement::SceneLoaderBase::IsLoadingLevel()) {
        panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true);
      }
      while (IsStillWaitReachable() && !Device::IsOnline()) co_await NextFrame();
    } else {
      break;
    }
    if (panel) panel->HideMessage();
  }
  if (reports) SandAnalyticsStatus();
}

void SandAnalyticsStatus() {
  if (!std::exchange(PerLaunch<State>().analyticsAlreadySend, true)) ReportNetwork("Network Continue");
}

void WarningMessageCancel() { PerLaunch<State>().isUseWiFiOnly = false; }

std::string LangTextWaitNetworcConnection() {
  return BuiltInText("Waiting for network connection", "Ожидание сетевого подключения");
}

}  // namespace Daxo::NetworkReachabilityHandler
