#pragma once

#include <string>
#include <string_view>

#include "framework/basement/analytics/analytics_manager.h"

// Sends each event as one Measurement Protocol hit, at once and without a retry. Without an analytics server in the
// deployment settings it sends nothing.
namespace Daxo::AnalyticsLog::GoogleAnalytics {

void StaticAwake();

// The hub's sink.
void Log(const std::string& _event, const AnalyticsFields& fields);

void LogScreen(const std::string& title);
// The label goes out unescaped; "CLIENT_ID" stands for the user's id.
void LogEvent(std::string_view titleCat, std::string_view titleAction, std::string_view titleLabel = "", int value = 0);
void LogError(std::string_view description, bool isFatal);

}  // namespace Daxo::AnalyticsLog::GoogleAnalytics
