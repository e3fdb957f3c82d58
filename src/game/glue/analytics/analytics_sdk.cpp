#include "game/glue/analytics/analytics_sdk.h"

#include <stdexcept>

#include "framework/basement/agents/awake_static.h"
#include "platform/sdk/mobile_analytics.h"
#include "platform/storage/text.h"

namespace Daxo::AnalyticsLog::AnalyticsSdk {
namespace {

MobileAnalytics::Parameter ToParameter(const std::string& key, const Json& value) {
  if (!value.HasValue() || value.IsInteger()) {
    if (!std::in_range<int>(value.Long())) throw std::overflow_error(key + " does not fit into 32 bits");
    return {key, value.Long()};
  }
  if (value.IsNumber()) return {key, value.Double()};
  return {key, Strings::Cut(Strings::Trim(AnalyticsManager::FieldText(value)), param_value_length_limit)};
}

void Send(const std::string& name, const AnalyticsFields& fields) {
  MobileAnalytics& sdk = MobileAnalytics::Get();
  if (name == "CloseApplication" || name == "StartApplication") {
    sdk.LogEvent(name);
  } else if (name == "LogScreen") {
    const Json screen = AnalyticsManager::FindField(fields, "message");
    if (screen.HasValue()) sdk.SetCurrentScreen(AnalyticsManager::FieldText(screen), "game.scene");
  } else {
    std::vector<MobileAnalytics::Parameter> parameters;
    for (const auto& [key, value] : fields) parameters.push_back(ToParameter(key, value));
    sdk.LogEvent(name, parameters);
  }
}

}  // namespace

void Subscribe() {
  AwakeStatic::Done();
  AnalyticsManager::OnLogEvent() += &Log;
}

void Log(const std::string& _event, const AnalyticsFields& fields) {
  Utils::Try("AnalyticsSdk:", [&] { Send(Strings::Cut(_event, event_param_name_limit), fields); });
}

}  // namespace Daxo::AnalyticsLog::AnalyticsSdk
