/*
 * Holds the state that the house ads share during one launch, and answers requests for apps from
 * it. FindCache looks up a named app or asks the rotation for the next one, while PrepareCache
 * adds an app in advance. Both work on the one record that contentData() loads, and SaveNextFrame
 * schedules its write to disk. The rest builds names for reports and store links, and filters the
 * log by the debug flag.
 */
#include "promo/house_ads/cache/target_ad_manager.h"

#include "framework/basement/analytics/analytics_manager.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/const_settings.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/links.h"

namespace Daxo::ADS::TargetAd::TargetAdManager {
namespace {

struct State {
  std::optional<ContentData> contentData;
  std::string locale = Device::Language();
  bool debugMode = false;
};

void Save() { contentData().SaveOnDisk(); }

char LetterOf(AdType type) {
  switch (type) {
    case AdType::Small:
      return 'B';
    case AdType::Interstitial:
      return 'I';
    case AdType::Rewarded:
      return 'R';
    case AdType::Native:
      return 'N';
    default:
      return 'U';
  }
}

}  // namespace

ContentData& contentData() {
  std::optional<ContentData>& record = PerLaunch<State>().contentData;
  if (!record) record = ContentData::LoadData();
  return *record;
}

const std::string& locale() { return PerLaunch<State>().locale; }
void SetDebugMode(bool debugMode) { PerLaunch<State>().debugMode = debugMode; }

CachedApp* FindCache(const std::string& alias, const std::string& suffix, AdContent content, std::string& message) {
  // Set on every call, so text from an earlier search cannot linger in the caller's string.
  message = alias.empty() ? "Empty alias" : "";
  if (alias.empty()) return nullptr;
  ContentData& record = contentData();
  if (alias != kAnyApp) return record.Find(content, alias, suffix, message);
  Log("Prepare next valid app");
  CachedApp* app = nullptr;
  // The rotation gives no reason when it finds nothing, so the message stays empty on this path.
  record.GetNextReadyIndex(content, app);
  return app;
}

void PrepareCache(const std::string& alias, const std::string& suffix, AdContent content) {
  // The "any" alias names no particular app, so there is nothing to add. An app already in the
  // record returns here and keeps its hit count.
  if (alias.empty() || alias == kAnyApp || contentData().ContainsApp(alias, suffix)) return;
  std::string message;
  if (CachedApp* app = contentData().AddApp(alias, suffix, message)) app->HitsFor(content) = 0;
}

void SaveNextFrame() { NextFrameCall::AddOneTimeCall(&Save); }

std::string CodeToString(int code) {
  switch (code) {
    case kCodeOk:
      return "OK";
    case kCodeInternalError:
      return "Internal error";
    case kCodeNetworkError:
      return "Network error";
    // kCodeNoApp ends up here, as does a code with no case of its own.
    default:
      return "No Fill";
  }
}

std::string GetUTLMedium(std::string_view model, AdType type, std::string_view suffix) {
  // Model "m1", a rewarded ad and suffix "x" give "daxo_m1_R_x".
  return fmt::format("daxo_{}_{}_{}", model, LetterOf(type), suffix);
}

void OpenStore(const CachedApp& app, std::string_view model, AdType type) {
  Links::Open(ConstSettings::GetUTMLink(app.alias, "DaxoTargetAd", GetUTLMedium(model, type, app.GetSuffix()),
                                        ConstSettings::GetApplicationAlias()));
}

void AnalyticsLog(const std::string& modelName, const std::string& type, const std::string& state,
                  const std::string& content) {
  AnalyticsFields fields{{"model", modelName}, {"ad", type}, {"state", state}};
  if (!content.empty()) fields.emplace_back("content", content);
  AnalyticsManager::Log("DaxoTargetAd", fields);
}

void Log(std::string_view message) {
  // The leading :: is needed, because a plain Log in this namespace means this very function.
  if (PerLaunch<State>().debugMode) ::Log::Debug(Tagged(message));
}

std::string Tagged(std::string_view message) { return std::string(kLogTag).append(message); }

}  // namespace Daxo::ADS::TargetAd::TargetAdManager
