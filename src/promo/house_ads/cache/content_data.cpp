/*
 * Keeps the list of advertised apps for one local day and picks from it what to show. LoadData
 * reads the stored list, or starts an empty one, and resets a list from another date. Find
 * prepares the app that a placement names, adding it if needed, and GetNextReadyIndex rotates
 * among the prepared ones. Installed apps stay in the list, marked, so Find can refuse them
 * without asking the system again.
 */
#include "promo/house_ads/cache/content_data.h"

#include <ranges>

#include "framework/basement/utils/native_utils.h"
#include "framework/basement/utils/utils.h"
#include "platform/core/log.h"
#include "platform/device/wall_clock.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"
#include "platform/storage/text.h"
#include "promo/house_ads/cache/target_ad_manager.h"

namespace Daxo::ADS::TargetAd {
namespace {

using TargetAdManager::Tagged;

constexpr int kFilesKept = 2;
// The rotation starts over once it has passed this many candidates.
constexpr int kMostPassedOver = 3;

std::string RecordPath() { return Folders::Cache() + "/DaxoTargetAdCacheData"; }

// Local midnight, so 09:00 and 23:00 of one day give the same number, and dates can be compared
// for equality.
int64_t Today() {
  const LocalTime now = WallClock::ToLocal(WallClock::Now());
  return WallClock::FromLocal({now.year, now.month, now.day});
}

}  // namespace

ContentData ContentData::LoadData() {
  const std::string path = RecordPath();
  TargetAdManager::Log("Data cache path: " + path);
  const int64_t today = Today();
  ContentData record;
  record.createDate = today;
  if (!Files::Exists(path)) return record;

  Utils::Try(Tagged("Load local data"), [&] {
    ContentData stored = Parse(Files::Read(path));
    if (stored.createDate == today) {
      TargetAdManager::Log("Load Data from cache");
    } else {
      stored.BeginDay(today);
    }
    // Comes last: if reading or parsing throws, the empty record dated today is what remains.
    record = std::move(stored);
  });
  return record;
}

ContentData ContentData::Parse(const std::string& text) {
  const Json json = Json::Parse(text);
  if (!json.IsObject()) throw std::runtime_error("the record is not an object");
  ContentData record;
  record.createDate = json["createDate"].Long();
  for (const Json& app : json["data"].Items()) {
    if (!app["alias"].Text().empty()) record.data.push_back(CachedApp::FromJson(app));
  }
  return record;
}

// The files stay, and the next check of each app finds them again.
void ContentData::BeginDay(int64_t today) {
  TargetAdManager::Log(fmt::format("Load Data from obsoleted cache: {} but todate is {}", createDate, today));
  createDate = today;
  for (const auto& app : data) {
    // This also clears unavailable and installed, so a file that was given up gets another chance,
    // and an app that has been removed can be advertised again. FilterInstalledApps has to come
    // afterwards, to mark those that are still installed.
    app->imageCached = app->videoCached = FileState::kNotLoaded;
    app->hitsInter = app->hitsBanner = app->hitsReward = CachedApp::kNotPrepared;
  }
  FilterInstalledApps();
}

void ContentData::SaveOnDisk() const {
  Json apps = Json::Array();
  for (const auto& app : data) apps.Add(app->ToJson());
  const Json record = Json::Object({{"createDate", createDate}, {"data", apps}});
  Utils::Try(Tagged("save data to disk"), [&] { Files::Write(RecordPath(), record.Write()); });
}

CachedApp* ContentData::Lookup(const std::string& alias, const std::string& suffix) const {
  for (const auto& app : data) {
    if (app->alias == alias && app->suffix == suffix) return app.get();
  }
  return nullptr;
}

CachedApp* ContentData::Find(AdContent content, const std::string& alias, const std::string& suffix,
                             std::string& message) {
  message.clear();
  if (CachedApp* known = Lookup(alias, suffix)) {
    if (!known->ValidContent(content)) {
      if (known->imageCached == FileState::kInstalled) message = "Application already installed";
      return nullptr;
    }
    // An app with 0 shows is offered, and from 1 on it is refused. The rotation does not apply
    // this limit.
    if (known->HitsFor(content) > 0) {
      message = "Already been shown";
      return nullptr;
    }
    TargetAdManager::Log("Prepared cached app: " + alias + suffix);
    return known;
  }

  CachedApp* added = AddApp(alias, suffix, message);
  if (added) {
    // Called for its effects: it sets the counter to 0, which lets the rotation pick the app, and
    // it finds a file left on disk.
    added->ValidContent(content);
    TargetAdManager::Log("Prepared and added new app: " + alias + suffix);
  }
  TargetAdManager::SaveNextFrame();
  return added;
}

CachedApp* ContentData::AddApp(const std::string& alias, const std::string& suffix, std::string& message) {
  CachedApp& app = *data.emplace_back(std::make_unique<CachedApp>(alias, suffix));
  const bool installed = Utility::NativeUtils::HasInstalledApp(alias);
  message = installed ? app.MarkInstaledLike() : "";
  return installed ? nullptr : &app;
}

int ContentData::GetNextReadyIndex(AdContent target, CachedApp*& app) {
  app = nullptr;
  if (data.empty()) return 0;
  int& position = target == AdContent::Banner ? smallBannerIndex : interIndex;
  // With three apps and a position of 2, the search starts at (2 + 1) % 3 = 0. When nothing fits,
  // the result is 0 as well, so a caller has to look at app and not at the index.
  return position = SetNextReadyIndex((position + 1) % Count(), target, app);
}

int ContentData::SetNextReadyIndex(int currIndex, AdContent target, CachedApp*& app) {
  TargetAdManager::Log(fmt::format("SetNextReadyIndex: beginIndex {}, target {}", currIndex, Utils::NameOf(target)));
  const auto choose = [&](int index, std::string_view how) {
    app = data[index].get();
    TargetAdManager::Log(fmt::format("SetNextReadyIndex: {} index {} is {}", how, index, app->alias));
    return index;
  };

  app = nullptr;
  std::optional<int> first;
  for (int index = 0, passedOver = 0; index < Count() && passedOver < kMostPassedOver; ++index) {
    // The counter is tested first, because ValidContent would raise it and so prepare an app that
    // no placement has named.
    if (data[index]->HitsFor(target) < 0 || !data[index]->ValidContent(target)) continue;
    // With five usable apps, a start of 2 passes over 0 and 1 and selects 2. A start of 3 passes
    // over 0, 1 and 2, which ends the loop, and goes back to 0.
    if (index >= currIndex) return choose(index, "selected");
    if (!first) first = index;
    ++passedOver;
  }
  return first ? choose(*first, "move to first") : 0;
}

void ContentData::FilterInstalledApps() {
  std::vector<std::string> aliases;
  for (const auto& app : data) aliases.push_back(app->alias);
  const std::vector<int> installed = Utility::NativeUtils::FilterInstalledAppsIndexes(aliases);
  for (const int index : std::views::reverse(installed)) {
    if (index >= 0 && index < Count()) {
      data[index]->MarkInstaledLike();
    } else {
      Log::Error(Tagged(
          fmt::format("FilterInstalledApps bundle out of range {} array {}", index, Strings::Join(aliases, ", "))));
    }
  }
}

void ContentData::RemoveNotUsedCache() {
  RemoveNotUsedCacheImage();
  RemoveNotUsedCacheVideo();
}

// The three members must belong to the same kind of file. The newest apps come first: with A, B, C
// and D added in that order, all ready and without observers, D and C are kept while B and A are
// dropped. An app with observers is kept even beyond the two.
void ContentData::Trim(int CachedApp::*state, CachedApp::Path (CachedApp::*path)(), void (CachedApp::*remove)()) {
  std::vector<CachedApp*> dropped;
  std::vector<CachedApp*> kept;
  int ready = 0;
  for (const auto& app : std::views::reverse(data)) {
    if ((*app).*state != FileState::kReady) continue;
    (++ready > kFilesKept && !app->HasObservers() ? dropped : kept).push_back(app.get());
  }
  // An empty suffix and "+0" name one file: it goes only when no kept app has it.
  const auto isKept = [&](const CachedApp::Path& file) {
    return file && std::ranges::any_of(kept, [&](CachedApp* app) { return (app->*path)() == file; });
  };
  // Deleting waits until the sorting is done, because an older app with observers may be kept
  // after a newer one with the same file was dropped.
  for (CachedApp* app : dropped) {
    if (isKept((app->*path)())) {
      app->*state = FileState::kUnavailable;
    } else {
      (app->*remove)();
    }
  }
}

}  // namespace Daxo::ADS::TargetAd
