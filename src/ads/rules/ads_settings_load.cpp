/*
 * Picks the rules to use and hands them to the caller's handler. The editor gets test rules, and
 * other platforms that are not mobile keep the rules in force. On mobile a recent cache comes
 * first, then the promo server; if the first request fails, a cache of any age is tried and then
 * the shipped rules. Texts from cache and server alike pass through Parse and Adopt.
 */
#include "ads/ads_manager.h"
#include "ads/rules/ads_settings.h"
#include "ads/rules/editor_rules.h"
#include "framework/basement/analytics/analytics_manager.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/editor_settings.h"
#include "framework/basement/utils/utils.h"
#include "platform/device/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/text.h"
#include "platform/web/web_request.h"

namespace Daxo::ADS::AdsSettings {
namespace {

using Completion = Handler<Rules>;

constexpr std::chrono::hours kCacheLife{1};
constexpr float kRetrySeconds = 300;
constexpr char kSkipped[] = "Load remote skipped";

std::string CachePath() { return Folders::Cache() + "/" + settings_local_cache_file_name; }

// Every text gets a record of its own, so that nothing of a rejected one survives. Null when it is unusable.
Rules Parse(std::string_view text) {
  auto rules = std::make_shared<Core::AdsSettingsData>();
  rules->SetEmptyForOverwrite();
  return rules->Overwrite(text) ? rules : nullptr;
}

// The order matters: the new rules are completed while settings() still returns the old ones, and
// `complete` runs once the new ones are in force. The false lets an empty list from the server
// stay empty.
void Adopt(const Rules& rules, std::string_view logLine, const Completion& complete) {
  rules->Overwrite(*settings(), false);
  SetSettings(rules);
  AdsManager::Log(logLine);
  complete(rules);
}

bool TryCache(const Completion& complete) {
  std::string text;
  // A missing or unreadable file leaves the text empty, which Parse turns down like a broken one.
  if (Files::Exists(CachePath())) Utils::Try(error_tag, [&] { text = Files::Read(CachePath()); });
  const Rules rules = Parse(text);
  if (rules) Adopt(rules, "AdsRemoteSettings loaded from cache", complete);
  return rules != nullptr;
}

void UseShippedRules(const Completion& complete) {
  settings()->AddTargetAdToEnd();
  complete(settings());
}

bool TryReply(const WebRequest& request, const Completion& complete) {
  if (!request.Succeeded()) {
    AdsManager::LogError(
        fmt::format("AdsRemoteSettings load failed with error: {} |Core:{}", request.Error(), request.Status()));
    return false;
  }
  const std::string text = Strings::Trim(request.Body());
  if (text.empty()) AdsManager::LogError("AdsRemoteSettings downloaded empty data");
  const Rules rules = Parse(text);
  if (!rules) return false;

  // Captures the text by value, as the write runs a frame later, when this function has returned.
  NextFrameCall::Add([text] { Utils::Try(error_tag, [&] { Files::Write(CachePath(), text); }); });
  Utils::SetCurrentTimeToPref(time_stamp_remote_update_prefs);
  if (!rules->Location.empty()) AnalyticsManager::Log(AdsManager::kAnalyticsEvent, "locality", rules->Location);
  Adopt(rules, "AdsRemoteSettings loaded new version", complete);
  return true;
}

// Takes its arguments by value, because the coroutine goes on after Load has returned and
// references would dangle.
Routine Fetch(std::string url, Completion complete) {
  AdsManager::Log("LoadRemote:" + url);
  for (bool firstTry = true;; firstTry = false) {
    while (!Device::IsOnline()) co_await NextFrame();
    {
      // Has a block of its own, so that the request is destroyed before the long wait.
      const WebRequest request = WebRequest::Get(url);
      while (!request.IsDone()) co_await NextFrame();
      if (TryReply(request, complete)) co_return;
    }
    // Only the first failure falls back. A usable cache ends the fetching, but after the shipped
    // rules the loop asks again every 300 seconds until a reply is usable.
    if (firstTry) {
      if (TryCache(complete)) co_return;
      UseShippedRules(complete);
    }
    co_await Seconds(kRetrySeconds);
  }
}

// Empty when there is nobody to ask.
std::string RulesAddress() {
  std::string url;
  if (Deployment::PromoServer().empty()) {
    AdsManager::Log(kSkipped);
  } else {
    // A missing alias throws, which leaves the address empty and leads Load to the shipped rules.
    Utils::Try(kSkipped, [&] { url = Core::AdsSettingsData::BuildRemoteUrl("", Device::Platform()); });
  }
  return url;
}

}  // namespace

void Load(Handler<Rules> complete) {
  if (Device::IsEditor()) return complete(EditorTestRules(Utility::GetEditorPrefs::Int(editor_ad_mode_prefs, 0)));
  if (!Device::IsMobile()) return complete(settings());
  if (!Utils::HasTimePassed(time_stamp_remote_update_prefs, kCacheLife) && TryCache(complete)) return;
  std::string url = RulesAddress();
  if (url.empty()) return UseShippedRules(complete);
  CoroutineHandler::Start(Fetch(std::move(url), std::move(complete)));
}

}  // namespace Daxo::ADS::AdsSettings
