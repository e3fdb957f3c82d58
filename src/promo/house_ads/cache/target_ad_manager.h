#pragma once

#include <string>
#include <string_view>

#include "framework/basement/ads/ad_types.h"
#include "promo/house_ads/cache/content_data.h"

// What the house ads share: the record of advertised apps, the log, and the names under which ads are reported.
namespace Daxo::ADS::TargetAd::TargetAdManager {

inline constexpr int minDelayInterstitialCloseSeconds = 5;
inline constexpr int minDelayRewardedCloseSeconds = 60;

inline constexpr char kLogTag[] = "[Daxo TargetAds]\t";
// In place of an alias: whichever app comes next.
inline constexpr char kAnyApp[] = "any";

inline constexpr int kCodeOk = -1;
inline constexpr int kCodeInternalError = 0;
inline constexpr int kCodeNetworkError = 2;
inline constexpr int kCodeNoApp = 3;

// Read at first use.
ContentData& contentData();
const std::string& locale();
void SetDebugMode(bool debugMode);

// The app that a unit may use now, or null and perhaps a message that says why not.
CachedApp* FindCache(const std::string& alias, const std::string& suffix, AdContent content, std::string& message);
// Puts an app that the record does not know yet into today's rotation.
void PrepareCache(const std::string& alias, const std::string& suffix, AdContent content);
void SaveNextFrame();

std::string CodeToString(int code);
std::string GetUTLMedium(std::string_view model, AdType type, std::string_view suffix);
void OpenStore(const CachedApp& app, std::string_view model, AdType type);
void AnalyticsLog(const std::string& modelName, const std::string& type, const std::string& state,
                  const std::string& content = "");

// Only in debug mode.
void Log(std::string_view message);
std::string Tagged(std::string_view message);

}  // namespace Daxo::ADS::TargetAd::TargetAdManager
