/*
 * Chooses which apps the cards of a children's game advertise, caches that choice as JSON and
 * fetches the icons. InitChildrenAds rebuilds the record when newer popularity data comes or the
 * cache cannot be read, then raises OnDataUpdate. LoadAsync answers from the cache or waits for
 * that event, and LoadContent brings the icon for one entry. The alias and content lists run in
 * parallel: the same index means the same app.
 */
#include "promo/chest/home_children_ads_data.h"

#include <algorithm>

#include "ads/rules/record_fields.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/const_settings.h"
#include "framework/basement/utils/texture2d_utils.h"
#include "framework/basement/utils/utils.h"
#include "platform/core/log.h"
#include "platform/core/per_launch.h"
#include "platform/device/deployment.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/prefs.h"
#include "platform/web/encoding.h"
#include "platform/web/web_request.h"

namespace Daxo::PopularNotify {
namespace {

constexpr char thisAppForChildrenPref[] = "IsChildrenAdsOnly";
constexpr char savedVersionPref[] = "ChildrenAdsDataV";
constexpr char storageFileName[] = "AdsData.json";
constexpr char logPrefix[] = "HomeChildrenAdsData: ";
constexpr char resourcesRoot[] = "DaxoTarget/";
constexpr char serverContentHandler[] = "/Scr/popular_notify.php";

struct State {
  Event<const HomeChildrenAdsData&> dataUpdate;
};

// Creates the folder on the way. Without it, loading finds no record and saving reports failure.
std::optional<std::string> GetStorageDataFolderPath() {
  const std::string folder = Folders::Cache() + "/ChildrenAds/";
  if (!Utils::Try("HomeChildrenAdsData", [&] { Files::CreateFolder(folder); })) return std::nullopt;
  return folder;
}

// How many cards this app's chest shows.
int OwnEntry(const PopularityData& data, PopularityRating& handler) {
  if (data.isChildrens.empty()) return 0;
  // A reference, so a position found here stays in the handler. Positions count from 1: an app at
  // index 2 has position 3 and reads isChildrens[2]. An app missing from the list keeps -1, gets 0
  // cards and is searched for again next time.
  int& position = handler.positionInRatingList;
  if (position < 1) {
    const int index = PopularityRating::FindAliasInList(ConstSettings::GetApplicationAlias(),
                                                        data.rating.value_or(std::vector<std::string>()));
    position = index < 0 ? index : index + 1;
  }
  return position >= 1 && position <= std::ssize(data.isChildrens) ? data.isChildrens[position - 1] : 0;
}

std::string WithScheme(const std::string& address) {
  // An empty address stays empty, because DownloadIcon takes that as the sign to ask the server.
  return address.empty() || address.starts_with("http") ? address : "https://" + address;
}

// The advertised apps come first, and the most popular others fill the slots that are left.
HomeChildrenAdsData SelectChildrenAdsContent(const PopularityData& data, const std::vector<std::string>& installedAlias,
                                             int minimumCount) {
  HomeChildrenAdsData record;
  if (!data.adsAlias || !data.rating) return record;
  // Neither the cards to show nor the advertised apps may lack a slot.
  const std::size_t slots = std::max<std::size_t>(minimumCount, data.adsAlias->size());
  const auto offer = [&](const std::string& app, const std::string& icon) {
    // Installed apps are left out of both passes.
    if (std::ranges::count(installedAlias, app) > 0) return;
    record.alias.push_back(app);
    record.content.push_back(WithScheme(icon));
  };
  for (std::size_t i = 0; i < data.adsAlias->size(); ++i) {
    const int position = (*data.adsAlias)[i];
    // adsAlias holds positions in the rating, counted from 1; those outside it are skipped.
    if (position < 1 || position > std::ssize(*data.rating)) continue;
    offer((*data.rating)[position - 1], i < data.adsContent.size() ? data.adsContent[i] : "");
  }
  // With the rating {a, b, c, d}, adsAlias {3}, three slots and b installed, c comes first and a
  // and d follow: {c, a, d}.
  for (const std::string& app : *data.rating) {
    if (record.alias.size() < slots && std::ranges::count(record.alias, app) == 0) offer(app, "");
  }
  // When too few apps are left, empty strings fill the remaining slots, so both lists have the
  // same length.
  record.alias.resize(slots);
  record.content.resize(slots);
  record.countShow = minimumCount;
  return record;
}

HomeChildrenAdsData Parse(const std::string& text) {
  const Json json = ADS::RequireObject(Json::Parse(text));
  HomeChildrenAdsData record;
  ADS::ReadField(json, "alias", record.alias);
  ADS::ReadField(json, "content", record.content);
  ADS::ReadField(json, "countShow", record.countShow);
  return record;
}

std::string IconQuery(const std::string& alias) {
  const std::string platform = Device::IsIOS() ? "1" : "0";
  // The hash is taken over the alias as it is, while the address carries it escaped.
  return fmt::format("{}{}?alias={}&platform={}&hash={}", Deployment::PromoServer(), serverContentHandler,
                     Web::Escape(alias), platform,
                     Utils::Md5Sum(alias + platform + Deployment::HashText("popular_notify")));
}

// The strings are taken by value because the routine goes on after its caller's own are gone.
// `content` is the icon's address; when it is empty, the server's answer takes its place.
Routine DownloadIcon(std::string alias, std::string content, HomeChildrenAdsData::OnLoadContent onLoad) {
  if (content.empty()) {
    if (Deployment::PromoServer().empty()) co_return;
    const WebRequest query = WebRequest::Get(IconQuery(alias));
    while (!query.IsDone()) co_await NextFrame();
    if (!query.Succeeded()) {
      Log::Warning("{}Can't get content URL from server. Error: {}", logPrefix, query.Error());
      co_return;
    }
    content = query.Body();
  }
  if (content.empty()) {
    // An empty answer means that there is no icon, and the handler hears so through an empty
    // picture. After a failed request it is not called, so an icon it already got from the cache
    // stays.
    onLoad(alias, Picture());
    co_return;
  }
  const WebRequest request = WebRequest::Get(content);
  while (!request.IsDone()) co_await NextFrame();
  if (!request.Succeeded()) co_return;
  const Picture icon = Texture2DUtils::Create(request.Body());
  if (!icon) {
    Log::Warning("{}The icon of {} is not a picture.", logPrefix, alias);
    co_return;
  }
  // Guarded, so that the icon still reaches the cache when the handler fails.
  Utils::Try("HomeChildrenData", [&] { onLoad(alias, icon); });
  co_await NextFrame();
  Texture2DUtils::CacheLikeIconFor(alias, icon);
}

}  // namespace

// Only the presence of the entry counts, not its text.
bool HomeChildrenAdsData::isChildrenGame() { return Prefs::Has(thisAppForChildrenPref); }

void HomeChildrenAdsData::SetIsChildrenGame(bool value) {
  if (value) {
    Prefs::SetText(thisAppForChildrenPref, "1");
  } else {
    Prefs::Remove(thisAppForChildrenPref);
  }
  NextFrameCall::SavePrefs();
}

int HomeChildrenAdsData::StorageVersion() { return Prefs::GetInt(savedVersionPref, -1); }

void HomeChildrenAdsData::SetStorageVersion(int version) {
  Prefs::SetInt(savedVersionPref, version);
  NextFrameCall::SavePrefs();
}

Event<const HomeChildrenAdsData&>& HomeChildrenAdsData::OnDataUpdate() { return PerLaunch<State>().dataUpdate; }

void HomeChildrenAdsData::InitChildrenAds(const PopularityData* popularityData, PopularityRating& ratingHandler) {
  if (!popularityData) return Log::Warning("{}Initialization skipped because popularity data is null!", logPrefix);
  // The saved version alone is not enough, since the file may be gone or unreadable. With version
  // 5 saved, data of version 5 ends here without an event, and version 6 builds a new record.
  if (StorageVersion() >= popularityData->version && Load()) return;
  const int cards = OwnEntry(*popularityData, ratingHandler);
  SetIsChildrenGame(cards != 0);
  const auto record = SelectChildrenAdsContent(*popularityData, ratingHandler.GetInstalledAlias(), cards);
  // The version follows only a successful write, so after a failed one the record is built again
  // next time. Listeners get it either way.
  if (record.Save()) SetStorageVersion(popularityData->version);
  OnDataUpdate().RaiseGuarded(record);
}

std::optional<HomeChildrenAdsData> HomeChildrenAdsData::Load() {
  std::optional<HomeChildrenAdsData> record;
  if (const auto folder = GetStorageDataFolderPath(); folder && Files::Exists(*folder + storageFileName)) {
    // The assignment comes after a complete Parse, so a damaged file leaves the result empty
    // instead of half filled.
    Utils::Try("HomeChildrenAdsData: Read cache error:",
               [&] { record = Parse(Files::Read(*folder + storageFileName)); });
  }
  return record;
}

void HomeChildrenAdsData::LoadAsync(Handler<const HomeChildrenAdsData&> result) {
  // A cached record is passed on at once, even if newer data is still to come, and the handler is
  // then not subscribed.
  if (const auto record = Load()) return result(*record);
  OnDataUpdate() += std::move(result);
}

bool HomeChildrenAdsData::Save() const {
  const auto folder = GetStorageDataFolderPath();
  const Json json =
      Json::Object({{"alias", Json::ArrayOf(alias)}, {"content", Json::ArrayOf(content)}, {"countShow", countShow}});
  return folder && Utils::Try("HomeChildrenAdsData: Save to cache error",
                              [&] { Files::Write(*folder + storageFileName, json.Write()); });
}

void HomeChildrenAdsData::LoadContent(std::size_t index, OnLoadContent onLoad) const {
  if (!onLoad || index >= alias.size()) return;
  // The download starts even after a hit in the cache, so the handler may be called twice: first
  // with the cached icon, then with the fresh one.
  if (const Picture cached = Texture2DUtils::TryLoadIconFor(alias[index])) onLoad(alias[index], cached);
  CoroutineHandler::Start(DownloadIcon(alias[index], index < content.size() ? content[index] : "", std::move(onLoad)));
}

std::string HomeChildrenAdsData::GetMarketIconResourcesPath() {
  // Apart from phones and tablets there is no store icon, and the path is empty.
  if (!Device::IsMobile()) return "";
  return std::string(resourcesRoot) + (Device::IsIOS() ? "appStore" : "googleMarket");
}

}  // namespace Daxo::PopularNotify
