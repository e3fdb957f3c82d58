/*
 * Fetches an app's image, video, title and icon, and tells the observers how it went. An image or
 * video goes from its Download method to DownloadContent, which runs one loader per file, and
 * comes back through the matching result method. Title and icon come from a single routine,
 * guarded by loadingIcon_. Observers share one list for the whole app, so one that waits for the
 * image may hear about the video and the icon too.
 */
#include "ads/rules/ad_network.h"
#include "ads/rules/ads_settings.h"
#include "framework/basement/events/coroutine_handler.h"
#include "framework/basement/events/next_frame_call.h"
#include "framework/basement/utils/texture2d_utils.h"
#include "framework/basement/utils/utils.h"
#include "platform/core/log.h"
#include "platform/device/deployment.h"
#include "platform/web/encoding.h"
#include "promo/house_ads/cache/cached_app.h"
#include "promo/house_ads/cache/target_ad_manager.h"

namespace Daxo::ADS::TargetAd {
namespace {

using namespace FileState;
using TargetAdManager::Tagged;

// The promo server's answer about one app.
struct FTPAppContent {
  std::string image;
  std::string title;
};

// The address from the ad rules wins over the data server. With neither, the result is empty, and
// DownloadContent reports that as a failed download.
std::string ContentBase() {
  const std::string fromRules = AdsSettings::FindAppIDForNetwork(AdNetwork::DaxoTarget);
  if (!fromRules.empty() || Deployment::DataServer().empty()) return fromRules;
  return Deployment::DataServer() + "/DaxoData/HomeVideoAd/";
}

std::string InfoAddress(const std::string& alias) {
  const std::string platform = Device::IsIOS() ? "1" : "0";
  const std::string& locale = TargetAdManager::locale();
  return fmt::format("{}/Scr/home_ads.php?locale={}&alias={}&platform={}&hash={}", Deployment::PromoServer(), locale,
                     Web::Escape(alias), platform,
                     Utils::Md5Sum(alias + platform + locale + Deployment::HashText("home_ads")));
}

FTPAppContent ReadInfo(const WebRequest& request) {
  FTPAppContent info;
  if (!request.Succeeded()) {
    Log::Error(Tagged("download app info failed with error: " + request.Error()));
    return info;
  }
  Utils::Try(Tagged("from Json App content"), [&] {
    const Json reply = Json::Parse(request.Body());
    // Both fields are read before info is assigned, so a reply that cannot be parsed leaves the
    // two of them empty.
    info = {reply["image"].Text(), reply["title"].Text()};
  });
  return info;
}

// After a failure that may pass, a later request tries again.
int StateAfter(int result) { return result == kDownloadFailed ? kNotLoaded : result; }

}  // namespace

void CachedApp::AddObserver(IContentObserver& observer) {
  // Removing first keeps an observer from being listed, and told, twice. It also clears out those
  // that no longer exist.
  RemoveObserver(observer);
  observers.emplace_back(observer);
}

void CachedApp::RemoveObserver(IContentObserver& observer) {
  std::erase_if(observers, [&](const Ref<IContentObserver>& each) { return !each || each == &observer; });
}

bool CachedApp::HasObservers() const {
  return std::ranges::any_of(observers, [](const Ref<IContentObserver>& each) { return static_cast<bool>(each); });
}

// Observers leave, and make others leave, while they are told.
void CachedApp::TellObservers(std::string_view step, const std::function<void(IContentObserver&)>& tell) {
  // The loop runs over a copy, as the list may change under it, and the check against the real
  // list skips those that have left since. An exception from one observer does not keep the news
  // from the rest.
  for (const Ref<IContentObserver>& observer : std::vector(observers)) {
    if (observer && std::ranges::count(observers, observer)) Utils::Try(Tagged(step), [&] { tell(*observer); });
  }
}

void CachedApp::DownloadImage(IContentObserver& observer) {
  // The observer has to be in the list before DownloadContent runs, because that can fail at once
  // and report inside this call.
  AddObserver(observer);
  CheckImage();
  if (imageCached != kNotLoaded) return observer.OnImageStateChanged(imageCached);
  DownloadContent(loadableImage, {this, &CachedApp::DownloadImageResult}, GetImagePathOrNull(), ".jpg");
}

void CachedApp::DownloadVideo(IContentObserver& observer) {
  AddObserver(observer);
  CheckVideo();
  if (videoCached != kNotLoaded) return observer.OnVideoStateChanged(videoCached);
  DownloadContent(loadableVideo, {this, &CachedApp::DownloadVideoResult}, GetVideoPathOrNull(), ".mp4");
}

void CachedApp::DownloadContent(std::shared_ptr<LoadableCacheContent>& loader, Handler<int> complete,
                                const Path& cachePath, std::string_view format) {
  if (!cachePath) return complete(kUnavailable);
  // A download is already running: the new observer is in the list by now and gets its result.
  if (loader) return;
  const std::string base = ContentBase();
  if (base.empty()) return complete(kDownloadFailed);
  try {
    loader = std::make_shared<LoadableCacheContent>(fmt::format("{}{}{}{}", base, alias, suffix, format), *cachePath);
    loader->complete += complete;
    CoroutineHandler::Start(LoadableCacheContent::Follow(loader));
    return;
  } catch (const std::invalid_argument& error) {
    Log::Warning(Tagged("Skipped: ") + error.what());
  } catch (const std::exception& error) {
    Utils::LogException(error, TargetAdManager::kLogTag);
  }
  // Unlike a failed download, this is recorded as unavailable, so the file is not tried again
  // until the states are reset.
  complete(kUnavailable);
}

void CachedApp::DownloadImageResult(int result) {
  // State and loader are settled before anyone is told, so an observer that asks again from its
  // callback starts a new download. After a failed download the observers hear 2, while the record
  // keeps 0.
  imageCached = StateAfter(result);
  loadableImage.reset();
  TellObservers("", [result](IContentObserver& observer) { observer.OnImageStateChanged(result); });
  TargetAdManager::SaveNextFrame();
}

void CachedApp::DownloadVideoResult(int result) {
  videoCached = StateAfter(result);
  loadableVideo.reset();
  TellObservers("", [result](IContentObserver& observer) { observer.OnVideoStateChanged(result); });
  TargetAdManager::SaveNextFrame();
}

void CachedApp::DownloadIcon(IContentObserver& observer) {
  AddObserver(observer);
  if (loadingIcon_) return;
  // Either one is enough to answer from memory: a known title without an icon gives false, and
  // nothing is fetched again.
  if (icon || !name.empty()) {
    NextFrameCall::Add({&observer, [&observer, success = static_cast<bool>(icon)] { observer.OnIconLoaded(success); }});
    return;
  }
  name = "Loading";
  loadingIcon_ = true;
  CoroutineHandler::Start(DownloadAppIcon());
}

Routine CachedApp::DownloadAppIcon() {
  // Puts the work off to a later frame, so no observer hears of the icon inside DownloadIcon.
  co_await NextFrame();
  FTPAppContent info;
  if (!Deployment::PromoServer().empty()) {
    const std::string address = InfoAddress(alias);
    TargetAdManager::Log("Start download app info from URL: " + address);
    const WebRequest request = WebRequest::Get(address);
    while (!request.IsDone()) co_await NextFrame();
    info = ReadInfo(request);
  }
  // Where it stays empty, the next DownloadIcon asks again.
  name = Utils::UnencodeHtml(info.title);

  icon = Texture2DUtils::TryLoadIconFor(alias);
  if (icon) {
    TargetAdManager::Log("Load Icon from cache for: " + alias);
  } else if (!info.image.empty()) {
    Routine fetch = FetchIcon(info.image);
    co_await std::move(fetch);
  }
  // Cleared before the observers are told, or a new request made from a callback would return
  // without starting anything.
  loadingIcon_ = false;
  const bool success = static_cast<bool>(icon);
  TellObservers("call OnIconLoaded", [success](IContentObserver& observer) { observer.OnIconLoaded(success); });
}

// The address is taken by value, because the routine is suspended while it waits and a reference
// might not last that long.
Routine CachedApp::FetchIcon(std::string address) {
  const WebRequest request = WebRequest::Get(address);
  while (!request.IsDone()) co_await NextFrame();
  if (!request.Succeeded()) {
    Log::Error(Tagged("downlaod app icon failed with error: " + request.Error()));
    co_return;
  }
  icon = Texture2DUtils::Create(request.Body());
  TargetAdManager::Log((icon ? "Icon download sucsses for " : "Create icon texture failed for: ") + alias);
  if (!icon) co_return;
  // Decoding and encoding in one frame would be felt.
  co_await NextFrame();
  Texture2DUtils::CacheLikeIconFor(alias, icon);
}

}  // namespace Daxo::ADS::TargetAd
