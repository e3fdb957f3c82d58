#include "game/glue/analytics/google_analytics.h"

#include "framework/basement/agents/awake_static.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/basement/utils/utils.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/deployment.h"
#include "platform/render/display.h"
#include "platform/storage/text.h"
#include "platform/web/encoding.h"
#include "platform/web/web_request.h"

namespace Daxo::AnalyticsLog::GoogleAnalytics {
namespace {

constexpr char urlEndInfo[] = "&qt=2500&z=185";

// Escaped, and fixed at start-up.
struct Client {
  std::string AppVersion;
  std::string clientID;
  std::string urlPrefix;  // empty without a server
  std::string urlClienInfo;
};

std::string DefaultID() { return Deployment::Value("default_analytics_id").Text(); }

std::string GetAnalyticsID() {
  const std::string id = Strings::Trim(DaxoSettings::settings().analytics_id());
  return id.empty() ? Strings::Trim(DefaultID()) : id;
}

std::string GetPlatform() {
  switch (Device::Platform()) {
    case DevicePlatform::MacEditor:
    case DevicePlatform::WindowsEditor:
      return "editor_";
    case DevicePlatform::Mac:
    case DevicePlatform::Windows:
    case DevicePlatform::Linux:
      return "PC_";
    case DevicePlatform::IOS:
      return "i_";
    case DevicePlatform::Android:
      return "a_";
    case DevicePlatform::Web:
      return "web_";
    case DevicePlatform::WindowsStore:
      return "w_";
  }
  return "";
}

Routine Process(std::string url) {
  const WebRequest request = WebRequest::Get(url);
  while (!request.IsDone()) co_await NextFrame();
  if (!request.Succeeded()) ::Log::Error("GoogleAnalytics: error sending event - {}", request.Error());
}

void Send(const std::string& type, const std::string& parameters) {
  const Client& client = PerLaunch<Client>();
  if (client.urlPrefix.empty()) return;
  CoroutineHandler::Start(Process(client.urlPrefix + "&t=" + type + client.urlClienInfo + parameters + urlEndInfo));
}

}  // namespace

void StaticAwake() {
  AwakeStatic::Done();
  const std::string id = GetAnalyticsID();
  if (DaxoSettings::settings().analytics_manager_debug) ::Log::Debug("GoogleAnalytics: started with id={}", id);

  Client& client = PerLaunch<Client>();
  const std::string alias = ConstSettings::GetApplicationAlias();
  client.clientID = Web::Escape(Utils::GetUID());
  client.AppVersion = Web::Escape(GetPlatform() + alias + "_" + Deployment::AppVersion());
  if (const std::string server = Deployment::AnalyticsServer(); !server.empty()) {
    client.urlPrefix = server + "/collect?v=1&ul=" + Strings::ToLower(Device::Language());
  }
  client.urlClienInfo =
      fmt::format("&sr={0}x{1}&an={2}&tid={3}&aid={2}&cid={4}&_u=.sB&av={5}&_v=ma1b3", Display::Width(),
                  Display::Height(), Web::Escape(alias), Web::Escape(id), client.clientID, client.AppVersion);
  AnalyticsManager::OnLogEvent() += &Log;
}

void Log(const std::string& _event, const AnalyticsFields& fields) {
  if (_event == "LogScreen") {
    const Json screen = AnalyticsManager::FindField(fields, "message");
    if (screen.HasValue()) LogScreen(AnalyticsManager::FieldText(screen));
  } else if (_event == "CloseApplication" || _event == "StartApplication") {
    LogEvent(_event, _event);
  } else if (!fields.empty()) {
    LogEvent(_event, AnalyticsManager::ConvertFieldsToString(fields));
  }
}

void LogScreen(const std::string& title) {
  // The version is escaped a second time here: reports already know the screens under these names.
  Send("appview", "&cd=" + Web::Escape(PerLaunch<Client>().AppVersion + "_" + title));
}

void LogEvent(std::string_view titleCat, std::string_view titleAction, std::string_view titleLabel, int value) {
  if (titleLabel == "CLIENT_ID") titleLabel = PerLaunch<Client>().clientID;
  Send("event",
       fmt::format("&ec={}&ea={}&ev={}&el={}", Web::Escape(titleCat), Web::Escape(titleAction), value, titleLabel));
}

void LogError(std::string_view description, bool isFatal) {
  Send("exception", fmt::format("&exd={}&exf={}", Web::Escape(description), isFatal ? 1 : 0));
}

}  // namespace Daxo::AnalyticsLog::GoogleAnalytics
