#pragma once

#include <memory>
#include <string>
#include <vector>

#include "promo/house_ads/cache/cached_app.h"

namespace Daxo::ADS::TargetAd {

// The stored record of every app advertised so far. Its counters and file states last for one day.
class ContentData {
 public:
  // A record that is missing or unreadable gives an empty one.
  static ContentData LoadData();
  void SaveOnDisk() const;

  int Count() const { return static_cast<int>(data.size()); }
  bool ContainsApp(const std::string& alias, const std::string& suffix) const { return Lookup(alias, suffix); }
  // Adds an app that is new. Null for one that cannot be shown, or has been today.
  CachedApp* Find(AdContent content, const std::string& alias, const std::string& suffix, std::string& message);
  // An installed app is added too, but gives null.
  CachedApp* AddApp(const std::string& alias, const std::string& suffix, std::string& message);

  // The rotation over the apps prepared today. Both give the chosen app's index, or 0 with no app.
  int GetNextReadyIndex(AdContent target, CachedApp*& app);
  int SetNextReadyIndex(int currIndex, AdContent target, CachedApp*& app);

  void FilterInstalledApps();
  // Only the two newest apps, and those in use, keep their files. A file that a kept app shares stays.
  void RemoveNotUsedCacheImage() {
    Trim(&CachedApp::imageCached, &CachedApp::GetImagePathOrNull, &CachedApp::DeleteImageIfReady);
  }
  void RemoveNotUsedCacheVideo() {
    Trim(&CachedApp::videoCached, &CachedApp::GetVideoPathOrNull, &CachedApp::DeleteVideoIfReady);
  }
  void RemoveNotUsedCache();

 private:
  static ContentData Parse(const std::string& text);
  void BeginDay(int64_t today);
  CachedApp* Lookup(const std::string& alias, const std::string& suffix) const;
  void Trim(int CachedApp::*state, CachedApp::Path (CachedApp::*path)(), void (CachedApp::*remove)());

  int64_t createDate = 0;
  std::vector<std::unique_ptr<CachedApp>> data;
  int interIndex = -1;
  int smallBannerIndex = -1;
};

}  // namespace Daxo::ADS::TargetAd
