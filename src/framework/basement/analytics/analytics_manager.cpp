#include "framework/basement/analytics/analytics_manager.h"

#include <algorithm>

#include "framework/basement/events/next_frame_call.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/device.h"
#include "platform/scene/stage.h"
#include "platform/storage/text.h"

namespace Daxo {

std::span<const EnumName> EnumNames(AnalyticsEvents) {
  using enum AnalyticsEvents;
  static constexpr EnumName kNames[] = {
      {StartApplication, "StartApplication"},
      {CloseApplication, "CloseApplication"},
      {LogScreen, "LogScreen"},
      {Promo, "Promo"},
      {VersionApplication, "VersionApplication"},
      {Custom, "Custom"},
      {LevelComplete, "LevelComplete"},
      {DownloadFromServer, "DownloadFromServer"},
      {Notification, "Notification"},
  };
  return kNames;
}

namespace AnalyticsManager {
namespace {

constexpr std::size_t kMaxNameLength = 40;
constexpr char kMessageKey[] = "message";

void ReportStart() { LogEvent(AnalyticsEvents::StartApplication); }

void ReportScene(const std::string& /*previous*/, const std::string& scene) {
  Log(AnalyticsEvents::LogScreen, game_mode() > 0 ? fmt::format("{}_{}", scene, game_mode()) : scene);
}

struct State {
  void OnFirstUse() {
    Stage::ActiveSceneChanged() += &ReportScene;
    NextFrameCall::Add(&ReportStart);
  }

  LockedEvent<const std::string&, const AnalyticsFields&> backends;
  int gameMode = 0;
};

std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string> parts = Strings::Split(text, separator);
  std::erase(parts, "");
  return parts;
}

Json::Member ReadField(const std::vector<std::string>& pieces) {
  if (pieces.size() == 1) return {kMessageKey, pieces[0]};
  const std::optional<float> number = Numbers::ParseFloat(pieces[1]);
  return {pieces[0], number ? Json(*number) : Json(pieces[1])};
}

}  // namespace

LockedEvent<const std::string&, const AnalyticsFields&>& OnLogEvent() { return PerLaunch<State>().backends; }

int game_mode() { return PerLaunch<State>().gameMode; }
void SetGameMode(int mode) { PerLaunch<State>().gameMode = mode; }

void Log(const std::string& event_name, const AnalyticsFields& fields) {
  auto& backends = OnLogEvent();
  if (event_name.empty() || Strings::Length(event_name) > kMaxNameLength) {
    ::Log::Error("AnalyticsManager :: Event argument length must be 1 .. {} characters!", kMaxNameLength);
    return;
  }
  if (Device::IsMobile()) backends.Raise(event_name, fields);
}

void Log(const std::string& event_name, std::string field_name, Json value) {
  Log(event_name, AnalyticsFields{{std::move(field_name), std::move(value)}});
}

void Log(AnalyticsEvents event, std::string field_name, Json value) {
  Log(Utils::NameOf(event), std::move(field_name), std::move(value));
}

void Log(AnalyticsEvents event, const std::string& value) { Log(event, kMessageKey, value); }

void LogEvent(const std::string& event_name, std::string_view message) {
  Log(event_name, ConvertStringToFieldss(message));
}

void LogEvent(AnalyticsEvents event, std::string_view message) { LogEvent(Utils::NameOf(event), message); }

std::string ConvertFieldsToString(const AnalyticsFields& fields) {
  std::vector<std::string> parts;
  for (const auto& [key, value] : fields) parts.push_back(key + ":" + FieldText(value));
  return Strings::Join(parts, ";");
}

AnalyticsFields ConvertStringToFieldss(std::string_view message) {
  AnalyticsFields fields;
  for (const std::string& part : Strings::Split(message, ';')) {
    const std::vector<std::string> pieces = SplitDroppingEmpty(part, ':');
    if (pieces.empty()) continue;
    Json::Member field = ReadField(pieces);
    if (FindField(fields, field.first).IsAbsent()) fields.push_back(std::move(field));
  }
  return fields;
}

Json FindField(const AnalyticsFields& fields, std::string_view key) {
  const auto found = std::ranges::find(fields, key, &Json::Member::first);
  return found == fields.end() ? Json() : found->second;
}

std::string FieldText(const Json& value) {
  if (!value.HasValue() || value.IsText()) return value.Text();
  return value.IsNumber() && !value.IsInteger() ? Numbers::ToText(value.Double()) : value.Write();
}

}  // namespace AnalyticsManager
}  // namespace Daxo
