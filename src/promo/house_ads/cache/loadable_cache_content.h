#pragma once

#include <memory>
#include <string>

#include "platform/core/event.h"
#include "platform/scene/routine.h"
#include "platform/web/web_request.h"

namespace Daxo::ADS::TargetAd {

// The download of one file into the content folder, where it appears whole or not at all.
class LoadableCacheContent {
 public:
  // Sends the request. Throws std::invalid_argument for an address that is not a web one.
  LoadableCacheContent(const std::string& url, const std::string& cachePath);

  // Waits for the job and raises its `complete`.
  static Routine Follow(std::shared_ptr<LoadableCacheContent> job);

  // With a FileState: ready, unavailable or failed.
  Event<int> complete;

  bool isDone() const { return webRequest.IsDone(); }

 private:
  WebRequest webRequest;
};

}  // namespace Daxo::ADS::TargetAd
