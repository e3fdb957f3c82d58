/*
 * Starts one file download and checks it once a frame until it ends, then turns the outcome into a
 * FileState for whoever listens to `complete`.
 */
#include "promo/house_ads/cache/loadable_cache_content.h"

#include <stdexcept>

#include "framework/basement/events/next_frame_call.h"
#include "platform/core/log.h"
#include "promo/house_ads/cache/target_ad_manager.h"

namespace Daxo::ADS::TargetAd {
namespace {

constexpr int kNotFound = 404;

WebRequest Send(const std::string& url, const std::string& cachePath) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) throw std::invalid_argument("Bad address " + url);
  TargetAdManager::Log(fmt::format("Download: {}\nto: {}", url, cachePath));
  return WebRequest::Download(url, cachePath);
}

}  // namespace

LoadableCacheContent::LoadableCacheContent(const std::string& url, const std::string& cachePath)
    : webRequest(Send(url, cachePath)) {}

Routine LoadableCacheContent::Follow(std::shared_ptr<LoadableCacheContent> job) {
  while (!job->isDone()) co_await NextFrame();
  const WebRequest& request = job->webRequest;
  if (request.Succeeded()) {
    TargetAdManager::Log("Download complete: " + request.Url());
    // Success is raised through the next-frame queue, while a failure goes out at once below. The
    // captured pointer keeps the job alive until the call runs.
    NextFrameCall::Add([job] { job->complete(FileState::kReady); });
    co_return;
  }
  Log::Warning(TargetAdManager::Tagged(
      fmt::format("Download failed: {}|Code:{}\n{}", request.Error(), request.Status(), request.Url())));
  // Only a 404 means that the file is unavailable. A status of 500, for example, gives
  // kDownloadFailed.
  job->complete(request.Status() == kNotFound ? FileState::kUnavailable : FileState::kDownloadFailed);
}

}  // namespace Daxo::ADS::TargetAd
