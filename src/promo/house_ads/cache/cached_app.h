#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/storage/json.h"
#include "promo/house_ads/cache/ad_content.h"
#include "promo/house_ads/cache/loadable_cache_content.h"

namespace Daxo::ADS::TargetAd {

// One advertised app: its day counters, its two files, and its name and icon.
class CachedApp final : public Tracked {
 public:
  using Path = std::optional<std::string>;

  static constexpr int kNotPrepared = -1;

  CachedApp(std::string alias, std::string suffix) : alias(std::move(alias)), suffix(std::move(suffix)) {}
  static std::unique_ptr<CachedApp> FromJson(const Json& record);
  Json ToJson() const;

  const std::string alias;
  // The variant of the creative. Empty and "+0" both mean the default one.
  const std::string suffix;
  // Today's shows by placements that name this app.
  int hitsInter = kNotPrepared;
  int hitsBanner = kNotPrepared;
  int hitsReward = kNotPrepared;
  int videoCached = FileState::kNotLoaded;
  int imageCached = FileState::kNotLoaded;
  std::string name;
  Picture icon;

  std::string GetSuffix() const;
  std::string identifier() const { return alias + GetSuffix(); }
  std::string ToString() const;
  int& HitsFor(AdContent content);

  // Whether the kind's file is here or may still be fetched. Asking marks the app as prepared for today.
  bool ValidContent(AdContent content);
  std::string MarkInstaledLike();

  static std::string GetRoot();
  static Path GetRootOrNull();
  // Without a path the file becomes unavailable.
  Path GetImagePathOrNull() { return PathOf(".texture", imageCached); }
  Path GetVideoPathOrNull() { return PathOf(".mp4", videoCached); }
  void DeleteImage();
  void DeleteVideo();
  void DeleteImageIfReady();
  void DeleteVideoIfReady();

  // Each adds the observer, which stays until it leaves. A file whose state is settled is reported inside the call.
  void DownloadImage(IContentObserver& observer);
  void DownloadVideo(IContentObserver& observer);
  void DownloadIcon(IContentObserver& observer);
  void RemoveObserver(IContentObserver& observer);
  bool HasObservers() const;

 private:
  Path PathOf(std::string_view extension, int& state) const;
  // The state of a file that is here or may be fetched, set from the content folder.
  void CheckImage();
  void CheckVideo();
  void CheckFile(const Path& path, int& state, std::string_view kind);

  void AddObserver(IContentObserver& observer);
  void TellObservers(std::string_view step, const std::function<void(IContentObserver&)>& tell);
  void DownloadContent(std::shared_ptr<LoadableCacheContent>& loader, Handler<int> complete, const Path& cachePath,
                       std::string_view format);
  void DownloadImageResult(int result);
  void DownloadVideoResult(int result);
  Routine DownloadAppIcon();
  Routine FetchIcon(std::string address);

  std::shared_ptr<LoadableCacheContent> loadableVideo;
  std::shared_ptr<LoadableCacheContent> loadableImage;
  std::vector<Ref<IContentObserver>> observers;
  bool loadingIcon_ = false;
};

}  // namespace Daxo::ADS::TargetAd
