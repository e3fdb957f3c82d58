#pragma once

#include <string>

#include "framework/basement/analytics/analytics_manager.h"

// Passes the hub's events to the mobile analytics SDK, with typed parameters.
namespace Daxo::AnalyticsLog::AnalyticsSdk {

// In characters.
inline constexpr int param_value_length_limit = 100;
inline constexpr int event_param_name_limit = 40;

void Subscribe();

// The hub's sink. An event that cannot be sent is logged and dropped.
void Log(const std::string& _event, const AnalyticsFields& fields);

}  // namespace Daxo::AnalyticsLog::AnalyticsSdk
