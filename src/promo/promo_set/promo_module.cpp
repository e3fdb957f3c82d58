#include "promo/promo_set/promo_module.h"

#include <optional>

#include "framework/basement/agents/awake_static.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "framework/core/localization/languages.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/deployment.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "platform/web/encoding.h"
#include "platform/web/web_request.h"
#include "promo/promo_set/promo_catalogue.h"
#include "promo/promo_set/service_utils.h"

namespace PromoPlugin::PromoModule {
namespace {

using Daxo::Utils::Try;

constexpr char kVersionPref[] = "PromoVersion";
// Holds the earliest moment of the next fetch.
constexpr char last_promo_upd[] = "LastPromoUpd";
constexpr char promo_data_file[] = "promo_data.json";
constexpr std::int64_t promo_set_update_interval = WallClock::kDay;
constexpr int max_retry_efforts = 5;
constexpr float kSecondsBetweenEfforts = 5;

struct State {
  Event<const std::string&> accAliasReceived;
  std::string publisher;
  bool debug = false;
};

PromoCatalogue& Catalogue() { return PerLaunch<PromoCatalogue>(); }
std::string promo_key() { return Deployment::HashText("promo_set"); }

void ClearLocalData() {
  // Older versions named their file after the hash text, which may be unset or no file name at all.
  const std::string legacy = GetExternalPath() + promo_key();
  if (promo_key().find('/') != std::string::npos || !Files::Exists(legacy)) return;
  Try("PromoModule Remove File", [&] { Files::Delete(legacy); });
}

void CheckVersion() {
  if (Prefs::GetInt(kVersionPref, -1) >= promo_version) return;
  ClearLocalData();
  Prefs::SetText(last_promo_upd, "");
  Prefs::SetInt(kVersionPref, promo_version);
  Daxo::NextFrameCall::SavePrefs();
}

std::optional<PromoData> ParsePromoData(const std::string& text) {
  std::optional<PromoData> data;
  if (!text.empty()) Try("PromoModule: ParsePromoSet failed:", [&] { data = PromoData::Parse(text); });
  return data;
}

void SetPublisher(const std::string& name) {
  if (name.empty()) return;
  PerLaunch<State>().publisher = name;
  Trace("publisher=" + name);
  OnAccAliasReceived()(name);
}

void LoadLocalResources() {
  const std::string path = GetExternalPath() + promo_data_file;
  std::string text;
  if (Files::Exists(path)) Try("PromoModule: Read data error:", [&] { text = Files::Read(path); });
  const auto data = ParsePromoData(text);
  if (!data) return;
  Daxo::CoroutineHandler::Start(Catalogue().LoadCachedIcons(data->promo_set));
  SetPublisher(data->pub);
  Catalogue().InitPromoSet(data->promo_set);
}

// The random hours spread the devices' requests over the day.
void SetNextPromoUpdate() {
  const std::int64_t next = WallClock::Now() + promo_set_update_interval + Random::Int(0, 23) * WallClock::kHour;
  Prefs::SetText(last_promo_upd, std::to_string(next));
  Daxo::NextFrameCall::SavePrefs();
}

void SavePromoData(const std::string& text) {
  Try("PromoModule: write data error:", [&] { Files::Write(GetExternalPath() + promo_data_file, text); });
  SetNextPromoUpdate();
}

void TakeReply(const std::string& text) {
  Trace("Received PromoSet: " + text);
  const auto data = ParsePromoData(text);
  if (!data) return;
  SavePromoData(text);
  SetPublisher(data->pub);
  Catalogue().InitPromoSet(data->promo_set);
}

Routine ReceivePromoSet(std::string bundle, int platform) {
  const std::string locale = Languages::GetLanguageName();
  const std::string url = fmt::format("{}/Scr/getpromosetjson.php?bundle={}&platform={}&locale={}&hash={}",
                                      Deployment::PromoServer(), Web::Escape(bundle), platform, locale,
                                      Daxo::Utils::Md5Sum(bundle + std::to_string(platform) + locale + promo_key()));
  Trace("ReceivePromoSet " + url);
  std::string error;
  for (int effort = 0; effort < max_retry_efforts; ++effort) {
    const WebRequest request = WebRequest::Get(url);
    while (!request.IsDone()) co_await NextFrame();
    if (request.Succeeded()) {
      TakeReply(request.Body());
      co_return;
    }
    error = request.Error();
    co_await Seconds(kSecondsBetweenEfforts);
  }
  if (debug()) Log::Warning("PromoModule: Receive PromoSet from Daxo server failed: {}", error);
}

void LoadAtInitialization() {
  LoadLocalResources();
  LoadPromoSet();
}

}  // namespace

void StaticAwake() {
  Daxo::AwakeStatic::Done();
  Try("PromoModule", [] { Files::CreateFolder(GetExternalPath()); });
  CheckVersion();
  Daxo::NextFrameCall::Add(&LoadAtInitialization);
}

void LoadPromoSet(const std::string& bundle, int platform, bool ignore_timer) {
  const bool due = Numbers::ParseLong(Prefs::GetText(last_promo_upd)).value_or(0) <= WallClock::Now();
  if (Deployment::PromoServer().empty() || !(due || ignore_timer)) return;
  Daxo::CoroutineHandler::Start(ReceivePromoSet(bundle.empty() ? ServiceUtils::GetAppBundle() : bundle,
                                                platform < 0 ? ServiceUtils::GetPlatform() : platform));
}

std::vector<PackageData> GetPromoItems(int required_items) { return Catalogue().GetPromoItems(required_items); }
const std::string& GetPublisher() { return PerLaunch<State>().publisher; }
std::string GetExternalPath() { return Folders::Data() + "/DaxoPromo/"; }
Event<const PackageData&>& OnPackageReceived() { return Catalogue().OnPackageReceived; }
Event<const std::string&>& OnAccAliasReceived() { return PerLaunch<State>().accAliasReceived; }
bool& debug() { return PerLaunch<State>().debug; }

void Trace(const std::string& text) {
  if (debug()) Log::Debug("PromoModule: {}", text);
}

}  // namespace PromoPlugin::PromoModule
