#include "framework/core/version/check_version_module.h"

#include <charconv>
#include <optional>

#include "framework/basement/agents/awake_static.h"
#include "framework/basement/analytics/analytics_manager.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/basement/utils/utils.h"
#include "framework/core/dialogs/warning_panel.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/deployment.h"
#include "platform/scene/app.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "platform/web/web_request.h"

namespace Daxo::CheckVersionModule {
namespace {

constexpr double kDaysBetweenChecks = 1;
constexpr double kDaysOfGrace = 14;

struct State {
  Event<std::uint32_t> versionChecked;
};

// Without trailing zeros, so that 1.2 equals 1.2.0.
std::vector<std::uint64_t> DottedNumbers(std::string_view version) {
  std::vector<std::uint64_t> numbers;
  for (const std::string& part : Strings::Split(version, '.')) {
    const std::size_t firstDigit = std::min(part.find_first_of("0123456789"), part.size());
    std::from_chars(part.data() + firstDigit, part.data() + part.size(), numbers.emplace_back());
  }
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  return numbers;
}

bool IsNewerThanRunning(std::string_view version) {
  return DottedNumbers(version) > DottedNumbers(Deployment::AppVersion());
}

// The first text that begins with a digit, shortly after the heading.
std::optional<std::string> FindVersion(std::string_view page) {
  constexpr std::string_view kMarker = ">Current Version<";
  constexpr std::size_t kWindow = 100;
  const std::size_t marker = page.find(kMarker);
  if (marker == std::string_view::npos || marker == 0) return std::nullopt;
  const std::string window = Strings::Cut(page.substr(marker + kMarker.size()), kWindow);
  for (std::size_t i = 1; i < window.size(); ++i) {
    if (window[i - 1] == '>' && window[i] >= '0' && window[i] <= '9') return window.substr(i, window.find('<', i) - i);
  }
  return std::nullopt;
}

Routine ReadStorePage() {
  const WebRequest request = WebRequest::Get(
      Deployment::StoreSite() + "/store/apps/details?id=" + ConstSettings::GetApplicationAlias() + "&hl=en");
  while (!request.IsDone()) co_await NextFrame();
  if (request.Succeeded()) {
    Utils::SetCurrentTimeToPref(dataLastCheckVersionPref);
    if (const auto version = FindVersion(request.Body())) CompareVersion(*version);
  } else {
    Log::Error("Check version on market fail! Error:{}", request.Error());
  }
  ShowCheckResult();
}

}  // namespace

Event<std::uint32_t>& OnVersionChecked() { return PerLaunch<State>().versionChecked; }

void StaticAwake() {
  AwakeStatic::Done();
  NextFrameCall::Add(&CheckVersion);
}

void CheckVersion() {
  if (!Device::IsAndroid()) return;
  const bool canAsk = Device::IsOnline() && !Deployment::StoreSite().empty();
  if (canAsk && Utils::HasTimePassed(dataLastCheckVersionPref, kDaysBetweenChecks)) {
    CoroutineHandler::Start(ReadStorePage());
  } else {
    ShowCheckResult();
  }
}

bool IsAvailableUpdateApp() {
  if (Prefs::Has(requereUpdateTextPref)) return IsNewerThanRunning(Prefs::GetText(requereUpdateTextPref));
  return ConstSettings::GetVersionNumber() < static_cast<std::uint32_t>(Prefs::GetInt(requereUpdateVersionPref));
}

void CompareVersion(std::string_view loadedVersion) {
  const std::uint32_t storeNumber = ConstSettings::GetVersionNumber(loadedVersion);
  if (IsNewerThanRunning(loadedVersion)) {
    Prefs::SetInt(requereUpdateVersionPref, static_cast<int>(storeNumber));
    Prefs::SetText(requereUpdateTextPref, loadedVersion);
    if (!Prefs::Has(firstRequereUpdatePref)) Utils::SetCurrentTimeToPref(firstRequereUpdatePref);
  } else {
    for (const char* key : {firstRequereUpdatePref, requereUpdateVersionPref, requereUpdateTextPref})
      Prefs::Remove(key);
  }
  OnVersionChecked()(storeNumber);
}

void ShowCheckResult() {
  if (!IsAvailableUpdateApp()) return;
  const bool late = Utils::HasTimePassed(firstRequereUpdatePref, kDaysOfGrace, false);
  WarningPanel& prompt = WarningPanel::ShowUpdateApplication().OnAccept(&OnUpdateAppAccept, false);
  if (late) {
    prompt.OnCancel(&OnUpdateAppCancel, false).OnCancel(&App::RequestQuit, false);
  } else {
    prompt.OnCancel(&OnUpdateAppCancel).OnFadeClick(&OnUpdateAppCancel, true);
  }
}

void OnUpdateAppAccept() { AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Choice update"); }
void OnUpdateAppCancel() { AnalyticsManager::Log(AnalyticsEvents::VersionApplication, "Cancel update"); }

}  // namespace Daxo::CheckVersionModule
