#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/basement/events/locked_event.h"
#include "framework/basement/utils/enum_names.h"
#include "platform/storage/json.h"

namespace Daxo {

enum class AnalyticsEvents {
  StartApplication = 0,
  CloseApplication = 1,
  LogScreen = 2,
  Promo = 3,
  VersionApplication = 4,
  Custom = 7,
  LevelComplete = 10,
  DownloadFromServer = 11,
  Notification = 12,
};

std::span<const EnumName> EnumNames(AnalyticsEvents);

// Keys with a text, an integer or a floating number each, in the order they were added: {{"level", 3}}.
using AnalyticsFields = std::vector<Json::Member>;

// The one place through which events are reported. At its first use it starts reporting the launch and scene changes.
namespace AnalyticsManager {

using EventHandler = Handler<const std::string&, const AnalyticsFields&>;

// For the backends, which contain their own failures.
LockedEvent<const std::string&, const AnalyticsFields&>& OnLogEvent();

// Above zero, it is appended to the names of scenes.
int game_mode();
void SetGameMode(int mode);

// A name has 1 to 40 characters. Nothing is sent unless the platform is a mobile one.
void Log(const std::string& event_name, const AnalyticsFields& fields = {});
void Log(const std::string& event_name, std::string field_name, Json value);
void Log(AnalyticsEvents event, std::string field_name, Json value);
// The value goes into the field "message".
void Log(AnalyticsEvents event, const std::string& value);

// The message has the form "level:3;result:won".
void LogEvent(const std::string& event_name, std::string_view message = "");
void LogEvent(AnalyticsEvents event, std::string_view message = "");

std::string ConvertFieldsToString(const AnalyticsFields& fields);
// A part without a key is the "message". Of a repeated key the first value is kept.
AnalyticsFields ConvertStringToFieldss(std::string_view message);

// The value of a field, absent when there is no such key.
Json FindField(const AnalyticsFields& fields, std::string_view key);
// A value as the backends write it; empty for an absent one.
std::string FieldText(const Json& value);

}  // namespace AnalyticsManager
}  // namespace Daxo
