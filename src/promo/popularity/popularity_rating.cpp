#include "promo/popularity/popularity_rating.h"

#include <algorithm>

#include "framework/basement/agents/awake_static.h"
#include "framework/basement/analytics/analytics_manager.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/utils.h"
#include "framework/core/localization/localization_manager.h"
#include "framework/core/settings/daxo_settings.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs.h"
#include "platform/storage/resources.h"
#include "promo/chest/home_children_ads_data.h"
#include "promo/popularity/popularity_rating_android.h"

namespace Daxo::PopularNotify {
namespace {

constexpr char fileOnServer[] = "PriorityGames.json";
constexpr char delayDaysCheckDataPref[] = "PriorityLogicDelayDays";
constexpr char dataNextCheckDatePref[] = "PriorityLogicCheckDate";
constexpr char dataFileResourcePath[] = "DaxoPriorityGames";

struct State {
  SafeEvent<const PopularityData&, PopularityRating&> initializeEvent;
  bool dataReady = false;
};

std::string_view PlatformWord() {
  if (Device::IsIOS() || Device::Platform() == DevicePlatform::MacEditor) return "IOS";
  return Device::IsAndroid() || Device::Platform() == DevicePlatform::WindowsEditor ? "Android" : "";
}

std::optional<PopularityData> TryParse(const std::string& text) {
  std::optional<PopularityData> data;
  Utils::Try("PopularityRating", [&] { data = PopularityData::Parse(text); });
  return data;
}

bool LoadBuiltInDataJson(std::string& dataJson) {
  const auto text = Resources::Text(dataFileResourcePath);
  if (!text) Log::Error("PopularityRating: PopularityData not found. Initialization Popularity modules are canceled.");
  dataJson = text.value_or("");
  return text.has_value();
}

}  // namespace

void PopularityRating::InitDefault() {
  AwakeStatic::Done();
  const auto instance = Builder();
  if (!instance) return;
  Subscribe();
  if (Device::IsEditor() || !Utils::HasTimePassed(dataNextCheckDatePref, Prefs::GetInt(delayDaysCheckDataPref, 1))) {
    return instance->InitDefault("");
  }
  CoroutineHandler::Start(PopularityData::DownloadData(
      dataFileServerURL(), [instance](std::string text) { instance->InitDefault(std::move(text)); }));
}

std::shared_ptr<PopularityRating> PopularityRating::Builder() {
  if (Device::IsEditor()) return std::make_shared<PopularityRating>();
  return Device::IsAndroid() ? std::make_shared<PopularityRatingAndroid>() : nullptr;
}

void PopularityRating::OnInitialize(Callback callback) {
  if (!callback) throw std::invalid_argument("PopularityRating OnInitialize");
  if (!PerLaunch<State>().dataReady) return PerLaunch<State>().initializeEvent.Add(std::move(callback));
  const auto instance = Builder();
  std::string dataJson;
  callback(instance->LoadData(dataJson).value_or(PopularityData()), *instance);
  instance->Dispose();
}

void PopularityRating::Subscribe() {
  if (!Device::IsAndroid()) return;
  LocalizationManager::OnLanguageLoaded() += &PopularityRatingAndroid::SetLanguage;
  PopularityRatingAndroid::SetLanguage(Languages::GetLanguage());
}

void PopularityRating::Unsubscribe() {
  LocalizationManager::OnLanguageLoaded() -= &PopularityRatingAndroid::SetLanguage;
}

std::string PopularityRating::dataFileServerURL() {
  if (Deployment::DataServer().empty()) return "";
  return fmt::format("{}/DaxoData/{}{}{}", Deployment::DataServer(), PlatformWord(),
                     DaxoSettings::settings().ads_target_group, fileOnServer);
}

void PopularityRating::SetDelayCheckVersionDays(int delayDays) {
  Prefs::SetInt(delayDaysCheckDataPref, delayDays);
  NextFrameCall::SavePrefs();
}

int PopularityRating::FindAliasInList(const std::string& alias, const std::vector<std::string>& list) {
  const auto found = std::ranges::find(list, alias);
  return found == list.end() ? NOT_EXIST_IN_LIST : static_cast<int>(found - list.begin());
}

void PopularityRating::InitDefault(std::string dataJson) {
  const auto data = LoadData(dataJson);
  if (!data) return;
  popularityData = *data;
  SetDelayCheckVersionDays(data->delayUpdateDays);
  if (GetStoredDataVersion() < data->version) {
    CoroutineHandler::Start(UpdateLocalData(*data, std::move(dataJson)));
    return;
  }
  positionLocal = GetLastRatingPosition();
  HandOver(*data);
}

std::optional<PopularityData> PopularityRating::LoadData(std::string& dataJson) {
  if (!dataJson.empty()) {
    if (auto downloaded = TryParse(dataJson)) {
      Utils::SetCurrentTimeToPref(dataNextCheckDatePref);
      return downloaded;
    }
  }
  if (!LoadLocalDataJson(dataJson)) return std::nullopt;
  if (auto local = TryParse(dataJson)) return local;
  const std::string unreadable = dataJson;
  return LoadBuiltInDataJson(dataJson) && dataJson != unreadable ? TryParse(dataJson) : std::nullopt;
}

bool PopularityRating::LoadLocalDataJson(std::string& dataJson) {
  dataJson.clear();
  if (const std::string path = GetPopularityDataPath(); Files::Exists(path)) {
    Utils::Try("PopularityRating: Read data error:", [&] { dataJson = Files::Read(path); });
  }
  return !dataJson.empty() || LoadBuiltInDataJson(dataJson);
}

// The plugin's steps may be slow, so each gets a frame of its own.
Routine PopularityRating::UpdateLocalData(PopularityData data, std::string dataJson) {
  const auto keepAlive = shared_from_this();
  SaveLocalData(data.version, dataJson);
  co_await NextFrame();
  InitNativePopularityData(dataJson);
  co_await NextFrame();
  FindSelfInRatingList();
  if (positionInRatingList == NOT_EXIST_IN_LIST) {
    positionInRatingList = NOT_POPULAR;
  } else {
    co_await RebuildNotifications();
  }
  HandOver(data);
}

Routine PopularityRating::RebuildNotifications() {
  const DaxoSettingsData& settings = DaxoSettings::settings();
  co_await NextFrame();
  FindAllInstalledApps();
  co_await NextFrame();
  InitLocalRatingPosition();
  co_await NextFrame();
  CancelSelfNotifications();
  co_await NextFrame();
  СheckOtherLocalRatingModules();
  co_await NextFrame();
  SetNotificationStyle(settings.popul_notify_style, settings.popul_notify_background_res);
  co_await NextFrame();
  SetBrandName(settings.ads_target_group);
  co_await NextFrame();
  BuildNotifications();
  AnalyticsManager::Log(AnalyticsEvents::Notification, "Rating", positionLocal);
  co_await NextFrame();
}

void PopularityRating::SaveLocalData(int version, const std::string& dataJson) {
  const std::string path = GetPopularityDataPath();
  if (path.empty()) {
    Log::Error("PopularityRating: Can not be saved because native GetPopularityDataPath() is empty.");
  } else if (Utils::Try("PopularityRating: write cache data error:", [&] { Files::Write(path, dataJson); })) {
    SetStoredDataVersion(version);
  }
}

void PopularityRating::HandOver(const PopularityData& data) {
  HomeChildrenAdsData::InitChildrenAds(&data, *this);
  NextFrameCall::Add([self = shared_from_this()] { self->InitializeDoneCall(); });
}

void PopularityRating::InitializeDoneCall() {
  PerLaunch<State>().initializeEvent.InvokeAndClear(popularityData, *this);
  Dispose();
  PerLaunch<State>().dataReady = true;
}

std::string PopularityRating::GetPopularityDataPath() { return Folders::Data() + "/LocalPriorityGames.json"; }

}  // namespace Daxo::PopularNotify
